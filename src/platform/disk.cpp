#include "platform/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

disk_state disk{};

void disk_reset() {
  disk = disk_state{};
}

int16_t disk_cur_drive() {
  return 2;
}

int64_t disk_free_bytes() {
  if (disk.free_override >= 0) return disk.free_override;
  struct statvfs vfs {};
  if (statvfs(".", &vfs) != 0) return 0;
  return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
}

bool disk_match(const char* name, const char* pattern) {
  for (;; ++name, ++pattern) {
    if (*pattern == '*') {
      for (const char* rest = name;; ++rest) {
        if (disk_match(rest, pattern + 1)) return true;
        if (!*rest) return false;
      }
    }
    if (!*pattern) return *name == '\0';
    if (!*name) return false;
    if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                               std::tolower(static_cast<unsigned char>(*name))) {
      return false;
    }
  }
}

std::vector<std::string> disk_list(const char* pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(".");
  if (!dir) return names;
  while (const dirent* e = readdir(dir)) {
    if (!disk_match(e->d_name, pattern)) continue;
    struct stat st {};
    if (stat(e->d_name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.emplace_back(e->d_name);
  }
  closedir(dir);
  return names;
}

bool disk_exists(const char* name) {
  struct stat st {};
  return stat(name, &st) == 0;
}

namespace {

// Reads until count bytes are in or the end of the file; answers the bytes read, -1 on error.
ssize_t read_full(int fd, uint8_t* buf, size_t count) {
  size_t got = 0;
  while (got < count) {
    ssize_t n = read(fd, buf + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

bool write_full(int fd, const uint8_t* data, size_t count) {
  size_t put = 0;
  while (put < count) {
    ssize_t n = write(fd, data + put, count - put);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    put += static_cast<size_t>(n);
  }
  return true;
}

disk_result failure_from_errno(int err) {
  return (err == ENOSPC || err == EDQUOT) ? disk_no_space : disk_failed;
}

// The directory a path names its file in: "." for a bare name, "/" for a name under the root.
// Empty when the path names no file (it ends in '/', or in "." or "..").
std::string directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty() || base == "." || base == "..") return "";
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

disk_result disk_read_exact(const char* name, uint8_t* buf, size_t size) {
  int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return disk_cant_read;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return disk_cant_read;
  }
  // One byte more than expected tells a longer file from a file of the right size.
  std::vector<uint8_t> tmp(size + 1);
  ssize_t n = read_full(fd, tmp.data(), tmp.size());
  close(fd);
  if (n < 0) return disk_cant_read;
  if (static_cast<size_t>(n) != size) return disk_wrong_size;
  std::memcpy(buf, tmp.data(), size);
  return disk_ok;
}

namespace {

// Holds back, for its lifetime, every signal that could end the program from outside it, so that
// the temporary file of a save is always renamed into place or removed before one of them acts.
// Faults the program raises itself stay deliverable, and so does the file-size signal, which the
// save ignores on its own.
class signals_held {
 public:
  signals_held() {
    sigset_t hold;
    sigfillset(&hold);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT, SIGXFSZ})
      sigdelset(&hold, sig);
    sigprocmask(SIG_BLOCK, &hold, &before_);
  }
  ~signals_held() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  signals_held(const signals_held&) = delete;
  signals_held& operator=(const signals_held&) = delete;

 private:
  sigset_t before_{};
};

// The file a path stands for once symbolic links are followed, each relative link read from the
// directory of the link. A path that is no link is its own answer; a loop of links gives "".
std::string resolve_links(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string target(4096, '\0');
    ssize_t n = readlink(at.c_str(), target.data(), target.size() - 1);
    if (n <= 0) return "";
    target.resize(static_cast<size_t>(n));
    const size_t slash = at.rfind('/');
    at = target[0] == '/' || slash == std::string::npos ? target : at.substr(0, slash + 1) + target;
  }
  return "";
}

// Renames from over to, failing with EEXIST when something is already under to. Where the file
// system cannot rename so, a hard link does the same: it too fails on a taken name.
int rename_no_replace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (link(from, to) != 0) return -1;
  unlink(from);
  return 0;
}

}  // namespace

disk_result disk_save_atomic(const char* name, const uint8_t* data, size_t size, save_mode mode) {
  // A symbolic link stays: the file it points to is the one replaced, beside which the new
  // content is written. The link is followed once, here, and the result used throughout.
  const std::string path = resolve_links(name);
  const std::string dir = directory_of(path);
  if (dir.empty()) return disk_failed;
  name = path.c_str();
  // What stands under the name must be a file that could be written in place: the rename below
  // would otherwise replace a write-protected file, or a directory, pipe or device entry.
  struct stat old {};
  if (mode == save_mode::keep_existing && lstat(name, &old) == 0) return disk_taken;
  if (int old_fd = open(name, O_WRONLY | O_NONBLOCK | O_CLOEXEC); old_fd >= 0) {
    bool regular = fstat(old_fd, &old) == 0 && S_ISREG(old.st_mode);
    close(old_fd);
    if (!regular) return disk_failed;
  } else if (errno != ENOENT) {
    return failure_from_errno(errno);
  }

  // A temporary name beside the target, in its directory, that no return-file pattern matches,
  // made unique by the process and a count.
  const signals_held held;
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = std::string(name) + ".tmp-" + std::to_string(getpid()) + "-" +
          std::to_string(disk.temp_serial++);
    fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failure_from_errno(errno);
  }
  if (fd < 0) return disk_failed;

  // A file that is replaced keeps its permissions.
  if (S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);

  // Past a file-size limit a write is refused with an error instead of ending the program.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  int err = 0;
  if (!write_full(fd, data, size) || fsync(fd) != 0) err = errno;
  sigaction(SIGXFSZ, &previous, nullptr);
  if (close(fd) != 0 && err == 0) err = errno;
  if (err == 0) {
    const int moved = mode == save_mode::replace ? rename(tmp.c_str(), name)
                                                 : rename_no_replace(tmp.c_str(), name);
    if (moved != 0) err = errno;
  }
  if (err != 0) {
    unlink(tmp.c_str());
    return err == EEXIST && mode == save_mode::keep_existing ? disk_taken : failure_from_errno(err);
  }
  // The rename is done; syncing the directory makes it last, and a failure there cannot undo it.
  int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return disk_ok;
}
