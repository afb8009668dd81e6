// Saving and reading whole files on the disk layer, in a fresh temporary directory.
#include "platform/disk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/files_support.h"

namespace {

const std::vector<uint8_t> record(2915, 'R');

// Names in a directory other than the current one, sorted.
std::vector<std::string> names_in(const std::string& dir) {
  std::string old(4096, '\0');
  if (getcwd(old.data(), old.size()) == nullptr) return {};
  if (chdir(dir.c_str()) != 0) return {};
  std::vector<std::string> names = dir_names();
  if (chdir(old.c_str()) != 0) return {};
  return names;
}

TEST(DiskSave, APathWithADirectoryPartIsWrittenThereThroughATemporaryFileBesideIt) {
  temp_cwd dir;
  disk_reset();
  mkdir("sub", 0755);
  mkdir("sub/deeper", 0755);
  put_file("sub/OLD.tax", std::vector<uint8_t>(2915, 'o'));

  EXPECT_EQ(disk_save_atomic("sub/NEW.tax", record.data(), record.size()), disk_ok);
  EXPECT_EQ(disk_save_atomic("sub/OLD.tax", record.data(), record.size()), disk_ok);
  EXPECT_EQ(disk_save_atomic("./sub/deeper/D.tax", record.data(), record.size()), disk_ok);
  const std::string absolute = dir.path() + "/sub/ABS.tax";
  EXPECT_EQ(disk_save_atomic(absolute.c_str(), record.data(), record.size()), disk_ok);

  EXPECT_EQ(get_file("sub/NEW.tax"), record);
  EXPECT_EQ(get_file("sub/OLD.tax"), record);
  EXPECT_EQ(get_file("sub/deeper/D.tax"), record);
  EXPECT_EQ(get_file("sub/ABS.tax"), record);
  // Nothing left beside them, nothing written into the current directory.
  EXPECT_EQ(names_in("sub"), (std::vector<std::string>{"ABS.tax", "NEW.tax", "OLD.tax", "deeper"}));
  EXPECT_EQ(names_in("sub/deeper"), std::vector<std::string>{"D.tax"});
  EXPECT_EQ(dir_names(), std::vector<std::string>{"sub"});
}

TEST(DiskSave, APathThatNamesNoFileOrNoDirectoryIsRefused) {
  temp_cwd dir;
  disk_reset();
  mkdir("sub", 0755);
  for (const char* name : {"", "sub/", "sub/.", "sub/..", "/", "missing/R.tax"}) {
    EXPECT_NE(disk_save_atomic(name, record.data(), record.size()), disk_ok) << name;
  }
  EXPECT_EQ(dir_names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(names_in("sub").empty());
}

// A save that must not replace: a taken name, whatever stands there, keeps what it held and no
// temporary file is left; a free name is saved as usual.
TEST(DiskSave, KeepingExistingFilesRefusesATakenName) {
  temp_cwd dir;
  disk_reset();
  const std::vector<uint8_t> old(2915, 'o');
  put_file("OLD.tax", old);
  mkdir("DIR.tax", 0755);
  ASSERT_EQ(symlink("OLD.tax", "LINK.tax"), 0);
  ASSERT_EQ(symlink("nowhere.tax", "DANGLING.tax"), 0);
  for (const char* name : {"OLD.tax", "DIR.tax", "LINK.tax"}) {
    EXPECT_EQ(disk_save_atomic(name, record.data(), record.size(), save_mode::keep_existing),
              disk_taken)
        << name;
  }
  EXPECT_EQ(get_file("OLD.tax"), old);
  EXPECT_EQ(disk_save_atomic("NEW.tax", record.data(), record.size(), save_mode::keep_existing),
            disk_ok);
  EXPECT_EQ(get_file("NEW.tax"), record);
  // A dangling link names a file that is not there: it is written where the link points.
  EXPECT_EQ(
      disk_save_atomic("DANGLING.tax", record.data(), record.size(), save_mode::keep_existing),
      disk_ok);
  EXPECT_EQ(get_file("nowhere.tax"), record);
  EXPECT_EQ(dir_names(), (std::vector<std::string>{"DANGLING.tax", "DIR.tax", "LINK.tax", "NEW.tax",
                                                   "OLD.tax", "nowhere.tax"}));
  // Asked to replace, the same call replaces.
  EXPECT_EQ(disk_save_atomic("OLD.tax", record.data(), record.size(), save_mode::replace), disk_ok);
  EXPECT_EQ(get_file("OLD.tax"), record);
}

// Whether a file is there is answered without opening it: a file the user may write but not
// read is there, a pipe answers at once, and a link counts by what it points to.
TEST(DiskExists, AnythingUnderTheNameCountsWithoutBeingOpened) {
  temp_cwd dir;
  put_file("plain.tax", record);
  put_file("writeonly.tax", record);
  chmod("writeonly.tax", 0200);
  put_file("none.tax", record);
  chmod("none.tax", 0);
  mkdir("dir.tax", 0755);
  mkfifo("pipe.tax", 0644);  // opening it for reading would wait for a writer
  symlink("plain.tax", "link.tax");
  symlink("elsewhere/missing.tax", "dangling.tax");
  symlink("loop2.tax", "loop1.tax");
  symlink("loop1.tax", "loop2.tax");
  const struct {
    const char* name;
    bool there;
  } cases[] = {
      {"plain.tax", true},     {"writeonly.tax", true}, {"none.tax", true},
      {"dir.tax", true},       {"pipe.tax", true},      {"link.tax", true},
      {"dangling.tax", false}, {"loop1.tax", false},    {"missing.tax", false},
  };
  const without_file_override no_override;
  ASSERT_EQ(get_file("writeonly.tax"), std::vector<uint8_t>{}) << "the test needs it unreadable";
  for (const auto& c : cases) EXPECT_EQ(disk_exists(c.name), c.there) << c.name;
}

}  // namespace

// A signal that ends the program in the middle of a save leaves no temporary file behind, and
// the return under the name is always one of the two whole returns. A child process saves over
// and over until it is killed at a random moment.
TEST(DiskSave, ASignalDuringASaveLeavesTheOldOrTheNewFileAndNothingElse) {
  temp_cwd dir;
  const std::vector<uint8_t> first(2915, '1'), second(2915, '2');
  put_file("R.tax", first);
  std::srand(7);
  for (int kill_no = 0; kill_no < 150; ++kill_no) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGTERM, SIG_DFL);
      for (int i = 0;; ++i) {
        const std::vector<uint8_t>& data = i % 2 ? first : second;
        disk_save_atomic("R.tax", data.data(), data.size());
      }
    }
    usleep(static_cast<useconds_t>(200 + std::rand() % 3000));
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(dir_names(), std::vector<std::string>{"R.tax"}) << "after kill " << kill_no;
    const std::vector<uint8_t> now = get_file("R.tax");
    ASSERT_TRUE(now == first || now == second) << "after kill " << kill_no;
  }
}
