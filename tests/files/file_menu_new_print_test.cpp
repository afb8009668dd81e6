// The file menu's "New" and "Print to PDF", driven by scripted keys in a fresh temporary
// directory, with the dialogs read back from the headless screen. The PDF writer is handed in
// as the program shell hands in its own; here one that records what it was asked and answers
// as a disk would, and the real one of the print layer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "files/files.h"
#include "forms/forms.h"
#include "platform/disk.h"
#include "platform/platform.h"
#include "print/return_pdf.h"
#include "record/taxrec.h"
#include "screen/menu.h"
#include "screen/scr.h"
#include "support/files_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

constexpr int16_t ended = -999;

// What the recording writer was asked (the return's file, the target), and what it answers.
std::vector<std::string> asked_targets;
std::vector<std::string> asked_returns;
disk_result writer_answer = disk_ok;

disk_result recording_writer(session&, const char* return_path, const char* target) {
  asked_returns.emplace_back(return_path);
  asked_targets.emplace_back(target);
  if (writer_answer != disk_ok) return writer_answer;
  const std::string bytes = "%PDF-1.5 test";
  return disk_save_atomic(target, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class FileMenuNewAndPrint : public ::testing::Test {
 protected:
  temp_cwd dir;
  void SetUp() override {
    headless_start(3);
    disk_reset();
    asked_targets.clear();
    asked_returns.clear();
    writer_answer = disk_ok;
    set_pdf_writer(recording_writer);
  }
  void TearDown() override {
    set_pdf_writer(nullptr);
    disk_reset();
  }
  int16_t menu() {
    try {
      return run_file_menu(ses);
    } catch (const program_ended&) {
      return ended;
    }
  }
  // Text on a row of the dialogs (interior from column 20, row 8).
  std::string dialog_line(int row, int len) { return screen_text(21, 7 + row, len); }
};

void fill_return() {
  slot_set(slots::f1040_first_name, "Pat");
  slot_set(slots::f1040_wages, "     30010");
  std::snprintf(rec.cur_file_name, sizeof rec.cur_file_name, "%s", "PAT.tax     ");
}

bool record_is_empty() {
  for (uint8_t b : rec.taxrec)
    if (b != 0) return false;
  return true;
}

TEST_F(FileMenuNewAndPrint, TheMenuListsNewAndPrintToPdfBeforeQuit) {
  keys("\x1b");
  EXPECT_EQ(menu(), 0);
  headless_start(3);
  keys("");
  EXPECT_EQ(menu(), ended);
  EXPECT_TRUE(screen_shows(2, 2, "Load a file "));
  EXPECT_TRUE(screen_shows(2, 3, "Save a file "));
  EXPECT_TRUE(screen_shows(2, 4, "New         "));
  EXPECT_TRUE(screen_shows(2, 5, "Print to PDF"));
  EXPECT_TRUE(screen_shows(2, 6, "Quit        "));
}

// New without unsaved changes: an empty return under no name at once, and the menu closes.
TEST_F(FileMenuNewAndPrint, NewEmptiesTheReturnAndItsName) {
  fill_return();
  calc.taxable_income = 24110;
  keys("N");
  EXPECT_EQ(menu(), 1);
  EXPECT_TRUE(record_is_empty());
  EXPECT_EQ(std::string(rec.cur_file_name), "");
  EXPECT_EQ(calc.taxable_income, 0);
  EXPECT_FALSE(unsaved_changes(ses));
  EXPECT_EQ(bell_count(), 0);
}

// With unsaved changes New asks first, after the bell; only Y or y gives the changes up.
TEST_F(FileMenuNewAndPrint, NewOverUnsavedChangesAsksFirst) {
  for (const char* answer : {"n", "\r", "\x1b", "y", "Y"}) {
    headless_start(3);
    set_pdf_writer(recording_writer);
    fill_return();
    set_unsaved_changes(ses, true);
    keys(std::string("N") + answer);
    const int16_t result = menu();
    const bool given_up = answer[0] == 'y' || answer[0] == 'Y';
    EXPECT_EQ(bell_count(), 1) << answer;
    if (given_up) {
      EXPECT_EQ(result, 1) << answer;
      EXPECT_TRUE(record_is_empty()) << answer;
      EXPECT_FALSE(unsaved_changes(ses)) << answer;
    } else {
      EXPECT_EQ(result, ended) << answer;  // the menu is still open
      EXPECT_EQ(slot_text(slots::f1040_wages), "     30010") << answer;
      EXPECT_TRUE(unsaved_changes(ses)) << answer;
    }
  }
  headless_start(3);
  fill_return();
  set_unsaved_changes(ses, true);
  keys("N");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(dialog_line(2, 37), "CHANGES NOT SAVED - NEW ANYWAY? (Y/N)");
}

// A return with a file name prints beside it as NAME.pdf, and the dialog says where.
TEST_F(FileMenuNewAndPrint, PrintWritesNamePdfBesideTheReturnAndSaysWhere) {
  fill_return();
  keys("P");
  EXPECT_EQ(menu(), ended);  // the dialog waits for a key
  EXPECT_EQ(asked_targets, std::vector<std::string>{"PAT.pdf"});
  EXPECT_EQ(asked_returns, std::vector<std::string>{"PAT.tax"});
  EXPECT_EQ(dialog_line(2, 25), "Return printed to PAT.pdf");
  std::string where = dir.path();
  if (where.size() > 39) where = "..." + where.substr(where.size() - 36);
  EXPECT_EQ(dialog_line(3, 3 + static_cast<int>(where.size())), "in " + where);
  EXPECT_EQ(dir_names(), std::vector<std::string>{"PAT.pdf"});
  headless_start(3);
  set_pdf_writer(recording_writer);
  fill_return();
  std::remove("PAT.pdf");
  keys("P ");
  EXPECT_EQ(menu(), 1);  // a key closes the dialog and the menu
}

// Without a file name the PDF's name is asked for; Esc writes nothing; a bad name is refused.
TEST_F(FileMenuNewAndPrint, PrintAsksForANameWhenTheReturnHasNone) {
  keys("PSMITH\r ");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(asked_targets, std::vector<std::string>{"SMITH.pdf"});
  EXPECT_EQ(asked_returns, std::vector<std::string>{""});
  headless_start(3);
  set_pdf_writer(recording_writer);
  keys("PSMI");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(dialog_line(2, 21), "Name of PDF to write:");
  for (const char* cancel : {"\x1b", "\x03"}) {
    headless_start(3);
    set_pdf_writer(recording_writer);
    asked_targets.clear();
    keys(std::string("PSMI") + cancel);
    EXPECT_EQ(menu(), ended);
    EXPECT_TRUE(asked_targets.empty());
  }
  headless_start(3);
  set_pdf_writer(recording_writer);
  keys("P..\r");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(dialog_line(2, 25), "Bad File Name. Try Again.");
  EXPECT_TRUE(asked_targets.empty());
}

// A file already under the name is replaced only after Y to "File Exists. Overwrite?<Y/N>".
TEST_F(FileMenuNewAndPrint, PrintAsksBeforeReplacingAFile) {
  put_file("PAT.pdf", {'o', 'l', 'd'});
  fill_return();
  keys("Pn");
  EXPECT_EQ(menu(), ended);
  EXPECT_TRUE(asked_targets.empty());
  EXPECT_EQ(get_file("PAT.pdf"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  headless_start(3);
  set_pdf_writer(recording_writer);
  fill_return();
  keys("P");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(dialog_line(2, 28), "File Exists. Overwrite?<Y/N>");
  headless_start(3);
  set_pdf_writer(recording_writer);
  fill_return();
  keys("Py ");
  EXPECT_EQ(menu(), 1);
  EXPECT_EQ(asked_targets, std::vector<std::string>{"PAT.pdf"});
  EXPECT_NE(get_file("PAT.pdf"), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// A PDF that cannot be written: the notice, the bell, and the menu stays open.
TEST_F(FileMenuNewAndPrint, PrintFailuresAreNoticesAndTheMenuStays) {
  const std::pair<disk_result, std::string> cases[] = {
      {disk_no_space, "Insufficient Disk Space.  Can't Write PDF."},
      {disk_failed, "Can't Write PDF File."},
  };
  for (const auto& [result, message] : cases) {
    headless_start(3);
    set_pdf_writer(recording_writer);
    writer_answer = result;
    fill_return();
    keys("P");
    EXPECT_EQ(menu(), ended);
    EXPECT_EQ(dialog_line(2, static_cast<int>(message.size())), message);
    EXPECT_EQ(bell_count(), 1);
    headless_start(3);
    set_pdf_writer(recording_writer);
    fill_return();
    // Back in the menu after the notice (which drops a key already typed); Esc closes it.
    keys("P x\x1b");
    EXPECT_EQ(menu(), 0);
    EXPECT_TRUE(dir_names().empty());
  }
}

// The print layer's own writer, as the program shell hands it in.
disk_result print_layer_writer(session& s, const char* return_path, const char* target) {
  update_return(s);
  pdf_options options;
  options.creation_date = pdf_fixed_date;
  const disk_result r = save_return_pdf(s, return_path, target, options);
  pdf_release_fonts();
  return r;
}

// With the print layer's own writer the file is a PDF of this return.
TEST_F(FileMenuNewAndPrint, PrintWithThePrintLayerWritesTheReturnsPdf) {
  set_pdf_writer(print_layer_writer);
  fill_return();
  slot_set(slots::f1040_status_single, "X");
  keys("P ");
  EXPECT_EQ(menu(), 1);
  const std::vector<uint8_t> pdf = get_file("PAT.pdf");
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
}

// Targets that may not take the PDF of PAT.tax, set up in the folder before Print to PDF: the
// notice says why after the bell, nothing is asked, and the return, the file a link points to
// and the other return stay as they were. The print layer's own writer is in place.
TEST_F(FileMenuNewAndPrint, PrintRefusesATargetThatIsALinkOrAReturn) {
  std::vector<uint8_t> pat(taxrec_size, 'p');
  std::vector<uint8_t> other(taxrec_size, 'o');
  struct target_case {
    const char* name;
    const char* file_name;  // the return's file, as the record holds it
    const char* keys;       // Print to PDF, and the name typed for a return without one
    void (*set_up)();
    const char* why;
  } const cases[] = {
      {"a link to the return", "PAT.tax     ", "P",
       [] { ASSERT_EQ(symlink("PAT.tax", "PAT.pdf"), 0); },
       "It Is a Link.  Links Are Not Followed."},
      {"a link to another return", "PAT.tax     ", "P",
       [] { ASSERT_EQ(symlink("OTHER.tax", "PAT.pdf"), 0); },
       "It Is a Link.  Links Are Not Followed."},
      {"a link to a missing file", "PAT.tax     ", "P",
       [] { ASSERT_EQ(symlink("GONE.tax", "PAT.pdf"), 0); },
       "It Is a Link.  Links Are Not Followed."},
      {"a hard link to the return", "PAT.tax     ", "P",
       [] { ASSERT_EQ(link("PAT.tax", "PAT.pdf"), 0); }, "It Is This Return's Own File."},
      {"a return named .pdf", "PAT.tax     ", "P",
       [] { put_file("PAT.pdf", std::vector<uint8_t>(taxrec_size, 'x')); }, "It Holds a Return."},
      {"a directory", "PAT.tax     ", "P", [] { ASSERT_EQ(mkdir("PAT.pdf", 0755), 0); },
       "It Is Not a File."},
      {"a return without a file, its PDF named as a link", "", "PPAT\r",
       [] { ASSERT_EQ(symlink("PAT.tax", "PAT.pdf"), 0); },
       "It Is a Link.  Links Are Not Followed."},
      {"a return without a file, its PDF named as a return", "", "PPAT\r",
       [] { ASSERT_EQ(link("OTHER.tax", "PAT.pdf"), 0); }, "It Holds a Return."},
  };
  for (const target_case& c : cases) {
    headless_start(3);
    set_pdf_writer(print_layer_writer);
    for (const std::string& n : dir_names()) {
      if (n == "PAT.pdf") rmdir("PAT.pdf");
      std::remove(n.c_str());
    }
    put_file("PAT.tax", pat);
    put_file("OTHER.tax", other);
    c.set_up();
    const std::vector<std::string> before = dir_names();
    fill_return();
    std::snprintf(rec.cur_file_name, sizeof rec.cur_file_name, "%s", c.file_name);
    keys(c.keys);
    EXPECT_EQ(menu(), ended) << c.name;  // the notice waits for a key
    EXPECT_EQ(get_file("PAT.tax"), pat) << c.name;
    EXPECT_EQ(get_file("OTHER.tax"), other) << c.name;
    EXPECT_EQ(dir_names(), before) << c.name;
    EXPECT_EQ(bell_count(), 1) << c.name;
    EXPECT_EQ(dialog_line(2, 27), "Can't Write PDF to PAT.pdf.") << c.name;
    EXPECT_EQ(dialog_line(3, static_cast<int>(std::strlen(c.why))), c.why) << c.name;
  }
}

// A link put under the name while "File Exists. Overwrite?<Y/N>" waits is not followed either:
// the print layer's writer looks again, and the notice says why.
TEST_F(FileMenuNewAndPrint, ALinkPutThereAfterTheQuestionIsNotFollowed) {
  const std::vector<uint8_t> pat(taxrec_size, 'p');
  put_file("PAT.tax", pat);
  put_file("PAT.pdf", {'o', 'l', 'd'});
  set_pdf_writer([](session& s, const char* return_path, const char* target) {
    std::remove(target);
    EXPECT_EQ(symlink("PAT.tax", target), 0);
    return print_layer_writer(s, return_path, target);
  });
  fill_return();
  keys("Py");
  EXPECT_EQ(menu(), ended);
  EXPECT_EQ(get_file("PAT.tax"), pat);
  EXPECT_EQ(dialog_line(3, 38), "It Is a Link.  Links Are Not Followed.");
  EXPECT_EQ(dir_names(), (std::vector<std::string>{"PAT.pdf", "PAT.tax"}));
}

}  // namespace
