// Saving and reading whole files on the disk layer, in a fresh temporary directory.
#include "platform/disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/files_support.h"
#include "support/test_session.h"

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

// What each mode does with what stands under the name, in a folder out/ beside a folder
// elsewhere/: only replace follows a link out of the folder; a refused save changes nothing and
// leaves no temporary file; a failure says why in errno.
TEST(DiskSave, EachModeReplacesOnlyWhatItMayAndWritesOnlyWhereItMay) {
  const std::vector<uint8_t> old(2915, 'o');
  const struct {
    const char* what;
    void (*make)();
    disk_result replace, keep, file_only;
  } cases[] = {
      {"nothing", [] {}, disk_ok, disk_ok, disk_ok},
      {"a file", [] { put_file("out/R.tax", std::vector<uint8_t>(2915, 'o')); }, disk_ok,
       disk_taken, disk_ok},
      {"a directory", [] { mkdir("out/R.tax", 0755); }, disk_not_a_file, disk_taken,
       disk_not_a_file},
      {"a named pipe", [] { mkfifo("out/R.tax", 0644); }, disk_not_a_file, disk_taken,
       disk_not_a_file},
      {"a link to a file in the folder",
       [] {
         put_file("out/old.tax", std::vector<uint8_t>(2915, 'o'));
         symlink("old.tax", "out/R.tax");
       },
       disk_ok, disk_taken, disk_not_a_file},
      {"a link to nothing outside the folder",
       [] { symlink("../elsewhere/planted.tax", "out/R.tax"); }, disk_ok, disk_taken,
       disk_not_a_file},
      {"a link to a file outside the folder",
       [] {
         put_file("elsewhere/planted.tax", std::vector<uint8_t>(2915, 'o'));
         symlink("../elsewhere/planted.tax", "out/R.tax");
       },
       disk_ok, disk_taken, disk_not_a_file},
      {"a write-protected file",
       [] {
         put_file("out/R.tax", std::vector<uint8_t>(2915, 'o'));
         chmod("out/R.tax", 0444);
       },
       disk_failed, disk_taken, disk_failed},
  };
  const without_file_override no_override;
  for (const auto& c : cases) {
    for (const save_mode mode :
         {save_mode::replace, save_mode::keep_existing, save_mode::replace_file_only}) {
      const disk_result want = mode == save_mode::replace         ? c.replace
                               : mode == save_mode::keep_existing ? c.keep
                                                                  : c.file_only;
      SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(static_cast<int>(mode)));
      temp_cwd dir;
      disk_reset();
      mkdir("out", 0755);
      mkdir("elsewhere", 0755);
      c.make();
      const std::vector<std::string> out_before = names_in("out");
      const std::vector<std::string> elsewhere_before = names_in("elsewhere");
      errno = 0;
      EXPECT_EQ(disk_save_atomic("out/R.tax", record.data(), record.size(), mode), want);
      if (want == disk_failed) {
        EXPECT_EQ(errno, EACCES);
      }
      if (want == disk_taken) {
        EXPECT_EQ(errno, EEXIST);
      }
      if (want != disk_ok) {
        EXPECT_EQ(names_in("out"), out_before);
        EXPECT_EQ(names_in("elsewhere"), elsewhere_before);
        continue;
      }
      // Saved: read through the name, whatever it is; the link (where followed) stays a link.
      EXPECT_EQ(get_file("out/R.tax"), record);
      const bool link = names_in("out") != std::vector<std::string>{"R.tax"};
      EXPECT_EQ(
          disk_entry_kind("out/R.tax"),
          std::string(std::string(c.what).rfind("a link", 0) == 0 ? "a symbolic link" : "a file"));
      // Outside the folder only a followed link writes, and only the file it names.
      if (std::string(c.what).find("outside") != std::string::npos) {
        EXPECT_EQ(names_in("elsewhere"), std::vector<std::string>{"planted.tax"});
      } else {
        EXPECT_TRUE(names_in("elsewhere").empty());
        EXPECT_EQ(names_in("out"), link ? (std::vector<std::string>{"R.tax", "old.tax"})
                                        : std::vector<std::string>{"R.tax"});
      }
    }
  }
}

// A name as long as the file system takes is saved: the temporary file's name is short
// whatever the target's. One byte more is refused with the system's reason.
TEST(DiskSave, ANameAsLongAsTheFileSystemTakesIsSaved) {
  temp_cwd dir;
  disk_reset();
  mkdir("sub", 0755);
  for (size_t length : {250u, 254u, 255u}) {
    for (const std::string& name :
         {std::string(length - 4, 'n') + ".tax", "sub/" + std::string(length - 4, 'd') + ".tax"}) {
      for (const save_mode mode : {save_mode::replace, save_mode::keep_existing}) {
        EXPECT_EQ(disk_save_atomic(name.c_str(), record.data(), record.size(), mode), disk_ok)
            << length << " " << name.substr(0, 4);
        EXPECT_EQ(get_file(name), record);
        EXPECT_EQ(unlink(name.c_str()), 0);
      }
    }
  }
  const std::string too_long = std::string(252, 'n') + ".tax";
  errno = 0;
  EXPECT_EQ(disk_save_atomic(too_long.c_str(), record.data(), record.size()), disk_failed);
  EXPECT_EQ(errno, ENAMETOOLONG);
  EXPECT_EQ(dir_names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(names_in("sub").empty());
}

// The system calls of a save, recorded, one of them made to fail on request; and what would be
// on disk after a power cut at any moment: written bytes last only once the file is synced, and
// a rename only once the folder is.
struct recording_disk : disk_system {
  std::vector<std::string> calls;
  int fail_call = -1;  // the index in calls of the one to fail
  int fail_errno = EIO;
  int temp_fd = -1;
  size_t written = 0, synced = 0;
  // Bytes of the temporary file that were on disk when it was renamed; whether the rename was
  // synced afterwards.
  long synced_at_rename = -1;
  bool rename_synced = false;

  bool fails(const std::string& call) {
    calls.push_back(call);
    if (static_cast<int>(calls.size()) - 1 != fail_call) return false;
    errno = fail_errno;
    return true;
  }
  int open_at(int dir, const char* name, int flags, unsigned mode) override {
    if (fails(dir == AT_FDCWD ? "open folder" : "open temporary file")) return -1;
    const int fd = disk_system::open_at(dir, name, flags, mode);
    if (dir != AT_FDCWD) temp_fd = fd;
    return fd;
  }
  long write_some(int fd, const void* data, size_t count) override {
    if (fails("write")) return -1;
    // At most 1,000 bytes at a time, as a write may take less than it is given.
    const long n = disk_system::write_some(fd, data, std::min<size_t>(count, 1000));
    if (n > 0) written += static_cast<size_t>(n);
    return n;
  }
  int sync_file(int fd) override {
    if (fails("sync file")) return -1;
    if (fd == temp_fd) synced = written;
    return disk_system::sync_file(fd);
  }
  int sync_folder(int fd) override {
    if (fails("sync folder")) return -1;
    if (synced_at_rename >= 0) rename_synced = true;
    return disk_system::sync_folder(fd);
  }
  int close_fd(int fd) override {
    const bool failing = fails(fd == temp_fd ? "close temporary file" : "close folder");
    const int r = disk_system::close_fd(fd);
    if (failing) errno = fail_errno;
    return failing ? -1 : r;
  }
  int rename_at(int dir, const char* from, const char* to, bool no_replace) override {
    if (fails("rename")) return -1;
    const int r = disk_system::rename_at(dir, from, to, no_replace);
    if (r == 0) synced_at_rename = static_cast<long>(synced);
    return r;
  }
  int unlink_at(int dir, const char* name) override {
    if (fails("remove")) return -1;
    return disk_system::unlink_at(dir, name);
  }
};

// Every system call of a save is made to fail in turn: the failure is reported (with the
// system's reason in errno), the name holds the old return or the new one whole, and nothing
// else is left in the folder.
TEST(DiskSaveFaults, EachFailingCallIsReportedAndLeavesAWholeFile) {
  const std::vector<uint8_t> old(2915, 'o');
  std::vector<std::string> calls;
  {
    temp_cwd dir;
    disk_reset();
    put_file("R.tax", old);
    recording_disk seam;
    disk.system = &seam;
    ASSERT_EQ(disk_save_atomic("R.tax", record.data(), record.size()), disk_ok);
    disk_reset();
    calls = seam.calls;
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"open folder", "open temporary file", "write", "write",
                                             "write", "sync file", "close temporary file", "rename",
                                             "sync folder", "close folder"}));
  for (size_t i = 0; i < calls.size(); ++i) {
    for (const int err : {EIO, ENOSPC}) {
      SCOPED_TRACE(calls[i] + " fails with " + std::strerror(err));
      temp_cwd dir;
      disk_reset();
      put_file("R.tax", old);
      recording_disk seam;
      seam.fail_call = static_cast<int>(i);
      seam.fail_errno = err;
      disk.system = &seam;
      errno = 0;
      const disk_result r = disk_save_atomic("R.tax", record.data(), record.size());
      const int reported = errno;
      disk_reset();
      const bool renamed = i > 7;  // the rename is call 7
      EXPECT_EQ(get_file("R.tax"), renamed ? record : old);
      EXPECT_EQ(dir_names(), std::vector<std::string>{"R.tax"});
      // The folder's descriptor, only read, is closed after all is done: nothing hangs on it.
      if (calls[i] == "close folder") {
        EXPECT_EQ(r, disk_ok);
        continue;
      }
      EXPECT_EQ(r, err == ENOSPC ? disk_no_space : disk_failed);
      EXPECT_EQ(reported, err);
    }
  }
}

// A save reported as done is on disk whatever moment the power is cut: the temporary file's
// bytes are all synced before it is renamed, and the rename is synced before the save answers.
// (Without either sync a power cut could leave an empty or old file where a saved one was.)
TEST(DiskSaveFaults, ASavedFileIsSyncedBeforeItsRenameAndTheRenameBeforeTheAnswer) {
  for (const save_mode mode : {save_mode::replace, save_mode::keep_existing}) {
    temp_cwd dir;
    disk_reset();
    recording_disk seam;
    disk.system = &seam;
    ASSERT_EQ(disk_save_atomic("R.tax", record.data(), record.size(), mode), disk_ok);
    disk_reset();
    EXPECT_EQ(seam.written, record.size());
    EXPECT_EQ(seam.synced_at_rename, static_cast<long>(record.size()));
    EXPECT_TRUE(seam.rename_synced);
  }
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

namespace {

// A save that stops in the middle: at the sync of its temporary file the process kills itself
// (SIGKILL, which nothing can hold back), or waits there until it is killed.
struct stopping_disk : disk_system {
  bool wait = false;
  int sync_file(int) override {
    if (wait) {
      for (;;) pause();
    }
    kill(getpid(), SIGKILL);
    return -1;
  }
};

// Starts a child process that saves R.tax and stops in the middle of the save.
pid_t start_stopped_save(bool wait) {
  const pid_t child = fork();
  if (child != 0) return child;
  disk_reset();
  stopping_disk seam;
  seam.wait = wait;
  disk.system = &seam;
  disk_save_atomic("R.tax", record.data(), record.size());
  _exit(0);
}

// The names in the current directory other than the given ones.
std::vector<std::string> names_but(const std::vector<std::string>& known) {
  std::vector<std::string> rest;
  for (const std::string& n : dir_names())
    if (std::find(known.begin(), known.end(), n) == known.end()) rest.push_back(n);
  return rest;
}

// The number of a process that has ended.
pid_t ended_process() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace

// A save killed in the middle leaves its temporary file; the next save in that folder removes
// it, and the return is whole.
TEST(DiskSaveLeftovers, TheNextSaveRemovesWhatAKilledSaveLeft) {
  temp_cwd dir;
  const std::vector<uint8_t> old(2915, 'o');
  put_file("R.tax", old);
  const pid_t child = start_stopped_save(false);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const std::vector<std::string> left = names_but({"R.tax"});
  ASSERT_EQ(left, std::vector<std::string>{".orvex-" + std::to_string(child) + "-0"});
  EXPECT_EQ(get_file("R.tax"), old);

  disk_reset();
  EXPECT_EQ(disk_save_atomic("OTHER.tax", record.data(), record.size()), disk_ok);
  EXPECT_EQ(dir_names(), (std::vector<std::string>{"OTHER.tax", "R.tax"}));
  EXPECT_EQ(get_file("R.tax"), old);
}

// The temporary file of a save still going, in a live process, is never removed; once that
// process is killed, the next process's first save there removes it.
TEST(DiskSaveLeftovers, ALiveProcesssTemporaryFileStays) {
  temp_cwd dir;
  const pid_t child = start_stopped_save(true);
  const std::string temp = ".orvex-" + std::to_string(child) + "-0";
  for (int i = 0; i < 500 && names_but({}).empty(); ++i) usleep(10000);
  ASSERT_EQ(names_but({}), std::vector<std::string>{temp});
  disk_reset();
  EXPECT_EQ(disk_save_atomic("OTHER.tax", record.data(), record.size()), disk_ok);
  EXPECT_EQ(dir_names(),
            (std::vector<std::string>{".orvex-" + std::to_string(child) + "-0", "OTHER.tax"}));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  disk_reset();
  EXPECT_EQ(disk_save_atomic("OTHER.tax", record.data(), record.size()), disk_ok);
  EXPECT_EQ(dir_names(), std::vector<std::string>{"OTHER.tax"});
}

// Which leftovers go: those of ended processes, in this program's form and the earlier one
// beside a return; not a file whose lock a live process holds (a process of the same number
// elsewhere), nor names of other forms.
TEST(DiskSaveLeftovers, OnlyTemporaryFilesOfEndedProcessesGo) {
  temp_cwd dir;
  const std::string ended = std::to_string(ended_process());
  const std::string alive = std::to_string(getppid());
  const struct {
    std::string name;
    bool goes;
  } cases[] = {
      {".orvex-" + ended + "-0", true},
      {".orvex-" + ended + "-17", true},
      {"SMITH.tax.tmp-" + ended + "-3", true},
      {"smith.TAX.tmp-" + ended + "-0", true},
      {".orvex-" + alive + "-0", false},
      {"SMITH.tax.tmp-" + alive + "-3", false},
      {"notes.txt.tmp-" + ended + "-3", false},
      {".orvex-" + ended + "-", false},
      {".orvex-" + ended + "-1x", false},
      {".orvex-x" + ended + "-1", false},
      {".orvex-" + ended, false},
      {"locked", false},  // below: the lock of a live process
  };
  for (const auto& c : cases) put_file(c.name, record);
  const std::string locked = ".orvex-" + ended + "-99";
  rename("locked", locked.c_str());
  const int holder = open(locked.c_str(), O_RDWR);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(fcntl(holder, F_OFD_SETLK, &lock), 0);

  disk_reset();
  EXPECT_EQ(disk_save_atomic("R.tax", record.data(), record.size()), disk_ok);
  close(holder);
  std::vector<std::string> stay = {"R.tax", locked};
  for (const auto& c : cases)
    if (!c.goes && c.name != "locked") stay.push_back(c.name);
  std::sort(stay.begin(), stay.end());
  EXPECT_EQ(dir_names(), stay);
}
