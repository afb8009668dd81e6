// The file menu: saving and loading returns in a fresh temporary directory, driven by scripted
// keys, with the dialogs read back from the headless screen.
#include "files/files.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/disk.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/menu.h"
#include "screen/scr.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

constexpr int16_t ended = -999;
const std::string any_key = "          <PRESS ANY KEY>                 ";

// Every byte of the record set, NULs included, so a round trip must keep every byte.
std::vector<uint8_t> fill_record(int seed) {
  for (int i = 0; i < taxrec_size; ++i) rec.taxrec[i] = static_cast<uint8_t>(i * 7 + seed);
  return {rec.taxrec, rec.taxrec + taxrec_size};
}

std::vector<uint8_t> record_bytes() {
  return {rec.taxrec, rec.taxrec + taxrec_size};
}

class FilesTest : public ::testing::Test {
 protected:
  temp_cwd dir;
  void SetUp() override {
    headless_start(3);
    disk_reset();
  }
  void TearDown() override { disk_reset(); }
  // Runs the file menu as the page loop does; `ended` when the keys run out with a dialog up.
  int16_t menu() {
    try {
      return run_file_menu(ses);
    } catch (const program_ended&) {
      return ended;
    }
  }
  // Text on a row of the save and notice dialogs (interior from column 20, row 8).
  std::string dialog_line(int row, int len) { return screen_text(21, 7 + row, len); }
};

TEST_F(FilesTest, SaveThenLoadGivesBackTheRecordByteForByte) {
  std::vector<uint8_t> saved = fill_record(3);
  keys("SRET\r");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(get_file("RET.tax"), saved);
  EXPECT_EQ(std::string(rec.cur_file_name), "RET.tax");
  EXPECT_EQ(dir_names(), std::vector<std::string>{"RET.tax"});  // no temporary file left

  record_reset(ses);
  keys("L\r");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(record_bytes(), saved);
  EXPECT_EQ(std::string(rec.cur_file_name), "RET.tax     ");
}

TEST_F(FilesTest, SaveDialogAsksForTheNameAfterThePrompt) {
  keys("SRET");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(cell_char(19, 7), '\xDA');
  EXPECT_EQ(dialog_line(2, 21), "Name of file to save:");
  EXPECT_EQ(cell_attr(21, 9), 0x70);
  EXPECT_TRUE(screen_shows(42, 9, "RET "));
  EXPECT_EQ(cell_attr(42, 9), 0x07);
  EXPECT_EQ(cell_char(19, 11), '\xC0');  // three rows high
}

// Esc (or Ctrl-C) in the name prompt cancels: nothing is written, no notice, the prompt is gone
// and the menu is back as it was, waiting for another choice.
TEST_F(FilesTest, EscInTheNamePromptSavesNothing) {
  for (const char* cancel : {"\x1b", "\x03"}) {
    headless_start(3);
    fill_record(4);
    keys(std::string("SRET") + cancel);
    EXPECT_EQ(menu(), ended);
    EXPECT_TRUE(dir_names().empty());
    EXPECT_EQ(bell_count(), 0);
    EXPECT_EQ(std::string(rec.cur_file_name), "");
    EXPECT_NE(dialog_line(2, 21), "Name of file to save:");
    EXPECT_TRUE(screen_shows(2, 2, "Load a file"));
  }
}

TEST_F(FilesTest, NameNewIsRefusedInAnyCaseButNewsIsSaved) {
  for (const char* name : {"new", "New", "NEW"}) {
    headless_start(3);
    keys(std::string("S") + name + "\r");
    EXPECT_EQ(menu(), ended) << name;
    EXPECT_EQ(dialog_line(2, 42), "   Can't Save File NEW.  Rename.          ") << name;
    EXPECT_EQ(dialog_line(3, 42), any_key) << name;
    EXPECT_EQ(bell_count(), 1) << name;

    headless_start(3);
    keys(std::string("S") + name + "\r" + "x" + "y" + "\x1b");
    EXPECT_EQ(menu(), 0) << name;
    EXPECT_TRUE(dir_names().empty()) << name;
  }
  keys("Snews\r");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(get_file("news.tax").size(), static_cast<size_t>(taxrec_size));
}

TEST_F(FilesTest, NamesReachingOutsideTheDirectoryAreRefused) {
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"a/b", "Any letters, digits or signs but /."},
      {"..", "A name is more than dots."},
      {".", "A name is more than dots."},
      {"x\x7f", "Any letters, digits or signs but /."},
      {"", "Type a name of 1 to 8 characters."},
      {"../up", "Any letters, digits or signs but /."},
  };
  for (const auto& [name, why] : cases) {
    headless_start(3);
    keys(std::string("S") + name + "\r");
    EXPECT_EQ(menu(), ended) << name;
    EXPECT_EQ(dialog_line(2, 25), "Bad File Name. Try Again.") << name;
    EXPECT_EQ(dialog_line(3, static_cast<int>(std::strlen(why))), why) << name;
    EXPECT_EQ(dialog_line(5, 35), "        <PRESS ANY KEY>            ") << name;
    EXPECT_EQ(bell_count(), 1) << name;

    headless_start(3);
    keys(std::string("S") + name + "\rxy\x1b");
    EXPECT_EQ(menu(), 0) << name;
    EXPECT_TRUE(dir_names().empty()) << name;
    EXPECT_EQ(std::string(rec.cur_file_name), "") << name;
  }
  EXPECT_TRUE(get_file("../up.tax").empty());
}

TEST_F(FilesTest, OverwriteIsAskedAndOnlyYesWrites) {
  const std::vector<uint8_t> old(taxrec_size, 'A');
  put_file("OLD.tax", old);
  chmod("OLD.tax", 0600);
  keys("SOLD\r");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(dialog_line(2, 28), "File Exists. Overwrite?<Y/N>");
  EXPECT_EQ(bell_count(), 1);

  for (const char* answer : {"n", "\x1b", "\r"}) {
    headless_start(3);
    fill_record(5);
    keys(std::string("SOLD\r") + answer + "z\x1b");
    EXPECT_EQ(menu(), 0) << int(answer[0]);
    EXPECT_EQ(get_file("OLD.tax"), old) << int(answer[0]);
    EXPECT_EQ(std::string(rec.cur_file_name), "");
  }
  for (const char* answer : {"y", "Y"}) {
    headless_start(3);
    std::vector<uint8_t> saved = fill_record(answer[0]);
    keys(std::string("SOLD\r") + answer);
    EXPECT_EQ(menu(), 1) << answer;
    EXPECT_EQ(get_file("OLD.tax"), saved) << answer;
    EXPECT_EQ(std::string(rec.cur_file_name), "OLD.tax") << answer;
    struct stat st {};
    ASSERT_EQ(stat("OLD.tax", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the replaced file's permissions are kept";
  }
}

// A return the user may write but not read is still there: the question comes, N keeps it and
// Y replaces it.
TEST_F(FilesTest, OverwriteIsAskedForAFileThatCannotBeRead) {
  const std::vector<uint8_t> old(taxrec_size, 'A');
  put_file("WO.tax", old);
  chmod("WO.tax", 0200);
  without_file_override no_override;
  ASSERT_TRUE(get_file("WO.tax").empty()) << "the test needs an unreadable file";

  keys("SWO\r");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(dialog_line(2, 28), "File Exists. Overwrite?<Y/N>");

  headless_start(3);
  fill_record(2);
  keys("SWO\rnz\x1b");
  EXPECT_EQ(menu(), 0);
  chmod("WO.tax", 0600);
  EXPECT_EQ(get_file("WO.tax"), old);
  chmod("WO.tax", 0200);

  headless_start(3);
  const std::vector<uint8_t> saved = fill_record(3);
  keys("SWO\ry");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(std::string(rec.cur_file_name), "WO.tax");
  chmod("WO.tax", 0600);
  EXPECT_EQ(get_file("WO.tax"), saved);
}

TEST_F(FilesTest, NoFilesAvailableWhenNothingCanBeListed) {
  struct {
    const char* what;
    void (*make)();
  } cases[] = {
      {"empty directory", [] {}},
      {"only other extensions",
       [] {
         put_file("notes.txt", {1, 2});
       }},
      {"a directory named like a return", [] { mkdir("DIR.tax", 0755); }},
      {"a name too long for the list", [] { put_file("ABCDEFGHIJ.tax", {1}); }},
  };
  for (const auto& c : cases) {
    temp_cwd fresh;
    c.make();
    headless_start(3);
    keys("L");
    EXPECT_EQ(menu(), ended) << c.what;
    EXPECT_TRUE(screen_shows(17, 9, "No Files Available")) << c.what;
    EXPECT_TRUE(screen_shows(17, 10, " <PRESS ANY KEY>")) << c.what;
    EXPECT_EQ(cell_char(35, 9), '\xB3') << c.what;  // the window holds the text whole
    EXPECT_EQ(bell_count(), 0) << c.what;

    headless_start(3);
    std::vector<uint8_t> before = fill_record(1);
    keys("Lxy\x1b");
    EXPECT_EQ(menu(), 0) << c.what;
    EXPECT_EQ(record_bytes(), before) << c.what;
  }
}

TEST_F(FilesTest, ListShowsReturnFilesWithoutRegardToCase) {
  std::vector<uint8_t> b(taxrec_size, 'b');
  for (const char* n : {"a.tax", "c.Tax", "12345678.tax", "LONGNAME1234.tax", "d.txt"}) {
    put_file(n, std::vector<uint8_t>(taxrec_size, 'x'));
  }
  put_file("B.TAX", b);
  EXPECT_EQ(file_count("*.tax"), 4);
  keys("L");
  EXPECT_EQ(menu(), ended);
  std::set<std::string> shown;
  for (int row = 2; row <= 5; ++row) shown.insert(screen_text(35, row, 12));
  EXPECT_EQ(shown, (std::set<std::string>{"12345678.tax", "B.TAX       ", "a.tax       ",
                                          "c.Tax       "}));
  EXPECT_EQ(screen_text(35, 6, 12), std::string(12, ' '));

  // Choosing the entry opens the file without the blanks that pad it in the list.
  headless_start(3);
  keys("Lb\r");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(record_bytes(), b);
  EXPECT_EQ(std::string(rec.cur_file_name), "B.TAX       ");
}

// The list is sorted by name without regard to case, and the typed search finds the first name
// in that order.
TEST_F(FilesTest, ListIsSortedIgnoringCase) {
  for (const char* n : {"zeta.tax", "Beta.tax", "alpha.TAX", "BETB.tax", "_x.tax", "b.tax"}) {
    put_file(n, std::vector<uint8_t>(taxrec_size, n[0]));
  }
  keys("L");
  EXPECT_EQ(menu(), ended);
  const char* sorted[] = {"_x.tax", "alpha.TAX", "b.tax", "Beta.tax", "BETB.tax", "zeta.tax"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen_text(35, 2 + i, 12).rfind(sorted[i], 0), 0u) << i;

  headless_start(3);
  keys("Lbet\r");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(std::string(rec.cur_file_name), "Beta.tax    ");
}

TEST_F(FilesTest, EscInTheListLoadsNothing) {
  put_file("A.tax", std::vector<uint8_t>(taxrec_size, 'a'));
  std::vector<uint8_t> before = fill_record(2);
  keys("L\x1bz\x1b");
  EXPECT_EQ(menu(), 0);
  EXPECT_EQ(record_bytes(), before);
  EXPECT_EQ(bell_count(), 0);
}

TEST_F(FilesTest, TooLittleFreeSpaceRefusesTheSave) {
  const std::vector<uint8_t> old(taxrec_size, 'A');
  put_file("SAME.tax", old);
  disk.free_override = taxrec_size - 1;
  for (const char* script : {"SNAME\r", "SSAME\ry"}) {
    headless_start(3);
    keys(script);
    EXPECT_EQ(menu(), ended) << script;
    EXPECT_EQ(dialog_line(2, 42), "Insufficient Disk Space.  Can't Save File.") << script;
    EXPECT_EQ(dialog_line(3, 42), any_key) << script;

    headless_start(3);
    fill_record(4);
    keys(std::string(script) + "xz\x1b");
    EXPECT_EQ(menu(), 0) << script;
    EXPECT_EQ(dir_names(), std::vector<std::string>{"SAME.tax"}) << script;
    EXPECT_EQ(get_file("SAME.tax"), old) << script;
  }
  disk.free_override = taxrec_size;
  keys("SNAME\r");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(get_file("NAME.tax").size(), static_cast<size_t>(taxrec_size));
}

// A write that the operating system cuts short (here by a file-size limit, which would end the
// program unless the save guards against it) must not be taken for a save, and must leave the
// old file as it was.
TEST_F(FilesTest, FailedWriteIsReportedAndTheOldFileKept) {
  const std::vector<uint8_t> old(taxrec_size, 'A');
  put_file("OLD.tax", old);
  rlimit saved_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
  rlimit small = saved_limit;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  fill_record(6);
  keys("SOLD\ry");
  int16_t seen = menu();
  std::string message = dialog_line(2, 25);
  headless_start(3);
  fill_record(6);
  keys("SOLD\ryxz\x1bSFRESH\rxz\x1b");
  int16_t answer_old = menu();
  int16_t answer_fresh = menu();

  setrlimit(RLIMIT_FSIZE, &saved_limit);
  struct sigaction after {};
  sigaction(SIGXFSZ, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);  // the guard was only for the save

  EXPECT_EQ(seen, ended);
  EXPECT_EQ(message, "Bad File Name. Try Again.");
  EXPECT_EQ(answer_old, 0);
  EXPECT_EQ(answer_fresh, 0);
  EXPECT_EQ(get_file("OLD.tax"), old);
  EXPECT_EQ(dir_names(), std::vector<std::string>{"OLD.tax"});
  EXPECT_EQ(std::string(rec.cur_file_name), "");
}

// A disk that fills up after the free-space check: the write fails, which is reported as the full
// disk it is. Needs a small file system of its own, mounted in a mount namespace of the test
// program's own so that nothing of it outlives the program.
TEST_F(FilesTest, DiskFillingUpDuringTheSaveIsReportedAndTheOldFileKept) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    GTEST_SKIP() << "no mount namespace of its own";
  mkdir("small", 0755);
  if (mount("tmpfs", "small", "tmpfs", 0, "size=16k") != 0) GTEST_SKIP() << "no tmpfs";
  ASSERT_EQ(chdir("small"), 0);
  const std::vector<uint8_t> old(taxrec_size, 'A');
  put_file("OLD.tax", old);
  {
    FILE* fill = std::fopen("fill", "wb");
    ASSERT_NE(fill, nullptr);
    const std::vector<char> block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), fill) == block.size() && !std::fflush(fill)) {
    }
    std::fclose(fill);
  }
  disk.free_override = 1 << 20;  // the check still found room

  keys("SOLD\ry");
  int16_t seen = menu();
  std::string message = dialog_line(2, 42);
  headless_start(3);
  fill_record(7);
  keys("SOLD\ryxz\x1b");
  int16_t answer = menu();
  std::vector<std::string> names = dir_names();
  std::vector<uint8_t> kept = get_file("OLD.tax");
  EXPECT_EQ(chdir(".."), 0);
  umount2("small", MNT_DETACH);

  EXPECT_EQ(seen, ended);
  EXPECT_EQ(message, "Insufficient Disk Space.  Can't Save File.");
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(kept, old);
  EXPECT_EQ(names, (std::vector<std::string>{"OLD.tax", "fill"}));
  EXPECT_EQ(std::string(rec.cur_file_name), "");
}

// Whatever already stands under the name: a save either replaces that entry itself with a
// regular file of the record, writes through a symbolic link to the file it points to (the link
// stays), or refuses; it never replaces what the user may not write, and never hangs.
TEST_F(FilesTest, SaveOverOddEntriesReplacesOnlyTheEntryOrRefuses) {
  // A save that blocks ends the test program instead of hanging it.
  struct alarm_guard {
    alarm_guard() { alarm(10); }
    ~alarm_guard() { alarm(0); }
  } guard;
  const std::vector<uint8_t> precious = {'k', 'e', 'e', 'p'};
  struct {
    const char* what;
    void (*make)();
    const char* script;    // after "S": the name, Enter and the answer to the overwrite question
    const char* saved_to;  // where the record lands, or null when the save is refused
  } cases[] = {
      {"a directory", [] { mkdir("D.tax", 0755); }, "D\ry", nullptr},
      {"a write-protected file",
       [] {
         put_file("RO.tax", {'k', 'e', 'e', 'p'});
         chmod("RO.tax", 0444);
       },
       "RO\ry", nullptr},
      {"a named pipe", [] { mkfifo("P.tax", 0644); }, "P\ry", nullptr},
      {"a link to a file elsewhere", [] { symlink("elsewhere/target", "L.tax"); }, "L\ry",
       "elsewhere/target"},
      {"a link to a link", [] { symlink("L.tax", "LL.tax"), symlink("elsewhere/target", "L.tax"); },
       "LL\ry", "elsewhere/target"},
      {"a link to nothing yet", [] { symlink("elsewhere/new.tax", "N.tax"); }, "N\r",
       "elsewhere/new.tax"},
      {"a loop of links", [] { symlink("Y.tax", "X.tax"), symlink("X.tax", "Y.tax"); }, "X\r",
       nullptr},
  };
  without_file_override no_override;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    temp_cwd fresh;
    mkdir("elsewhere", 0755);
    put_file("elsewhere/target", precious);
    c.make();
    const std::vector<std::string> before = dir_names();
    std::vector<struct stat> st_before(before.size());
    for (size_t i = 0; i < before.size(); ++i) lstat(before[i].c_str(), &st_before[i]);

    headless_start(3);
    std::vector<uint8_t> record = fill_record(9);
    keys(std::string("S") + c.script + "xz\x1b");
    int16_t answer = menu();
    // Every entry of the directory is the same entry as before: links stay links.
    for (size_t i = 0; i < before.size(); ++i) {
      struct stat st {};
      ASSERT_EQ(lstat(before[i].c_str(), &st), 0);
      EXPECT_EQ(st.st_mode, st_before[i].st_mode) << before[i];
      EXPECT_EQ(st.st_ino, st_before[i].st_ino) << before[i];
    }
    if (c.saved_to) {
      EXPECT_EQ(answer, 1);
      EXPECT_EQ(get_file(c.saved_to), record);
    } else {
      EXPECT_EQ(answer, 0);
      EXPECT_EQ(std::string(rec.cur_file_name), "");
      EXPECT_EQ(get_file("elsewhere/target"), precious);
      if (S_ISREG(st_before[0].st_mode)) {
        EXPECT_EQ(get_file(before[0]), precious);
      }

      headless_start(3);
      keys(std::string("S") + c.script);
      EXPECT_EQ(menu(), ended);
      EXPECT_EQ(dialog_line(2, 25), "Bad File Name. Try Again.");
    }
    EXPECT_EQ(dir_names(), before);                   // nothing else left behind
    std::vector<std::string> elsewhere = {"target"};  // sorted, as dir_names answers
    if (c.saved_to && std::string(c.saved_to) == "elsewhere/new.tax")
      elsewhere.insert(elsewhere.begin(), "new.tax");
    ASSERT_EQ(chdir("elsewhere"), 0);
    EXPECT_EQ(dir_names(), elsewhere);
    ASSERT_EQ(chdir(".."), 0);
  }
}

TEST_F(FilesTest, LoadRefusesFilesThatAreNotAWholeReturn) {
  put_file("SHORT.tax", std::vector<uint8_t>(100, 0xEE));
  put_file("LONG.tax", std::vector<uint8_t>(taxrec_size + 1, 0xEE));
  put_file("EMPTY.tax", {});
  put_file("LOCKED.tax", std::vector<uint8_t>(taxrec_size, 0xEE));
  chmod("LOCKED.tax", 0);
  without_file_override no_override;
  ASSERT_TRUE(get_file("LOCKED.tax").empty()) << "the test needs an unreadable file";

  struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"SH", "Not a Return File.  Can't Load File."},
      {"LON", "Not a Return File.  Can't Load File."},
      {"EM", "Not a Return File.  Can't Load File."},
      {"LOC", "Can't Read File.  Can't Load File."},
  };
  for (const auto& c : cases) {
    headless_start(3);
    std::vector<uint8_t> before = fill_record(8);
    std::strcpy(rec.cur_file_name, "KEEP.tax");
    keys(std::string("L") + c.typed + "\r");
    EXPECT_EQ(menu(), ended) << c.typed;
    EXPECT_EQ(dialog_line(2, static_cast<int>(std::strlen(c.message))), c.message) << c.typed;
    EXPECT_EQ(dialog_line(3, 42), any_key) << c.typed;
    EXPECT_EQ(bell_count(), 1) << c.typed;

    headless_start(3);
    fill_record(8);
    std::strcpy(rec.cur_file_name, "KEEP.tax");
    keys(std::string("L") + c.typed + "\rxz\x1b");
    EXPECT_EQ(menu(), 0) << c.typed;
    EXPECT_EQ(record_bytes(), before) << c.typed;
    EXPECT_EQ(std::string(rec.cur_file_name), "KEEP.tax") << c.typed;
  }
}

TEST_F(FilesTest, QuitOnlyClosesTheMenu) {
  std::string before = screen_dump();
  keys("q");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(screen_dump(), before);
  EXPECT_TRUE(dir_names().empty());
}

// Page 7's refund and amount-owed lines belong to the return in memory: a return loaded there
// shows its own figures, never those worked out for the one before it.
TEST_F(FilesTest, LoadedReturnShowsNoFiguresOfTheReturnBefore) {
  put_file("OTHER.tax", std::vector<uint8_t>(taxrec_size, 0));
  type("<PgDn><PgDn><PgDn><PgDn><PgDn><PgDn>500<Enter>");
  run_loop();
  ASSERT_TRUE(screen_shows(45, 17, "       500")) << "the refund of the first return";
  type("<F5>LO<Enter>y");  // loaded over the typed entry: yes, load anyway
  run_loop();
  EXPECT_EQ(std::string(rec.cur_file_name), "OTHER.tax   ");
  EXPECT_EQ(screen_text(45, 17, 10), "         0");
  EXPECT_EQ(screen_text(45, 20, 10), "         0");
}

// Saved from the page loop with F5, the name shows after "FILE:" on every page of the 1040.
TEST_F(FilesTest, SavedNameShowsOnEveryPage) {
  for (int page = 0; page < form1040_page_count; ++page) {
    temp_cwd fresh;
    headless_start(3);
    std::string script = "<F5>SHOME<Enter>";
    for (int i = 0; i < page; ++i) script += "<PgDn>";
    type(script);
    run_loop();
    EXPECT_EQ(forms.current_page, page);
    EXPECT_TRUE(screen_shows(60, 25, "FILE: HOME.tax    ")) << page;
    EXPECT_EQ(get_file("HOME.tax").size(), static_cast<size_t>(taxrec_size));
  }
}

}  // namespace
