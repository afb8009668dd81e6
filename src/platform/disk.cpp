#include "platform/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
// save ignores on its own. SIGKILL cannot be held back: what it leaves, the next save clears.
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

disk_system system_calls;

disk_system& sys() {
  return disk.system != nullptr ? *disk.system : system_calls;
}

bool write_full(int fd, const uint8_t* data, size_t count) {
  size_t put = 0;
  while (put < count) {
    const long n = sys().write_some(fd, data + put, count - put);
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

// The temporary files of saves: ".orvex-PID-N", and, from earlier versions of the program,
// "NAME.tax.tmp-PID-N" beside the return. Answers the PID, or 0 for any other name.
pid_t temp_file_owner(const char* name) {
  const char* digits = nullptr;
  if (std::strncmp(name, ".orvex-", 7) == 0) {
    digits = name + 7;
  } else if (const char* tmp = std::strstr(name, ".tmp-");
             tmp != nullptr && tmp - name >= 4 && disk_match(tmp - 4, ".tax*")) {
    digits = tmp + 5;
  } else {
    return 0;
  }
  char* end = nullptr;
  errno = 0;
  const long pid = std::strtol(digits, &end, 10);
  if (errno != 0 || end == digits || *end != '-' || pid <= 0 || pid > INT32_MAX) return 0;
  const char* serial = end + 1;
  if (*serial == '\0' || std::strspn(serial, "0123456789") != std::strlen(serial)) return 0;
  return static_cast<pid_t>(pid);
}

// Whether the process that made a temporary file has certainly ended: no process of its number
// is there, and nobody holds the lock a save keeps on its temporary file while it lives (a
// process of the same number in another namespace, or on another machine sharing the folder,
// still holds it).
bool owner_ended(int dir, const char* name, pid_t pid) {
  if (pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) return false;
  const int fd = openat(dir, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  const bool free =
      fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fcntl(fd, F_OFD_SETLK, &lock) == 0;
  close(fd);
  return free;
}

// Once in each folder a process saves in: the temporary files that saves of ended processes
// left there (a save cut short by SIGKILL or a power cut) are removed.
void clear_leftovers(int dir) {
  struct stat folder {};
  if (fstat(dir, &folder) != 0) return;
  const std::pair<uint64_t, uint64_t> id{folder.st_dev, folder.st_ino};
  for (const auto& seen : disk.folders_cleared)
    if (seen == id) return;
  disk.folders_cleared.push_back(id);
  const int listing = dup(dir);
  if (listing < 0) return;
  DIR* d = fdopendir(listing);
  if (d == nullptr) {
    close(listing);
    return;
  }
  std::vector<std::string> ended;
  while (const dirent* e = readdir(d)) {
    const pid_t pid = temp_file_owner(e->d_name);
    if (pid != 0 && owner_ended(dir, e->d_name, pid)) ended.emplace_back(e->d_name);
  }
  closedir(d);
  for (const std::string& name : ended) sys().unlink_at(dir, name.c_str());
}

// The folder a path names its file in, and the file's name there. Empty names when the path
// names no file (it ends in '/', or in "." or "..").
struct folder_and_name {
  std::string folder, name;
};
folder_and_name split_path(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty() || base == "." || base == "..") return {};
  if (slash == std::string::npos) return {".", base};
  return {slash == 0 ? "/" : path.substr(0, slash), base};
}

// Closes a descriptor when it goes.
struct fd_closer {
  int fd;
  ~fd_closer() {
    if (fd >= 0) sys().close_fd(fd);
  }
};

// Ends a failed save: errno says why once the temporary file is removed.
disk_result failure(int err, int dir, const std::string& temp) {
  if (!temp.empty()) sys().unlink_at(dir, temp.c_str());
  errno = err;
  return (err == ENOSPC || err == EDQUOT) ? disk_no_space : disk_failed;
}

}  // namespace

int disk_system::open_at(int dir, const char* name, int flags, unsigned mode) {
  return openat(dir, name, flags, static_cast<mode_t>(mode));
}
long disk_system::write_some(int fd, const void* data, size_t count) {
  return write(fd, data, count);
}
int disk_system::sync_file(int fd) {
  return fsync(fd);
}
int disk_system::sync_folder(int fd) {
  return fsync(fd);
}
int disk_system::close_fd(int fd) {
  return close(fd);
}
int disk_system::rename_at(int dir, const char* from, const char* to, bool no_replace) {
  if (!no_replace) return renameat(dir, from, dir, to);
  if (renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // Where the file system cannot rename so, a hard link does the same: it too fails on a taken
  // name.
  if (linkat(dir, from, dir, to, 0) != 0) return -1;
  unlinkat(dir, from, 0);
  return 0;
}
int disk_system::unlink_at(int dir, const char* name) {
  return unlinkat(dir, name, 0);
}

namespace {

const char* kind_of(mode_t mode) {
  if (S_ISREG(mode)) return "a file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

}  // namespace

const char* disk_entry_kind(const char* name) {
  struct stat st {};
  if (lstat(name, &st) != 0) return nullptr;
  return kind_of(st.st_mode);
}

disk_result disk_save_atomic(const char* name, const uint8_t* data, size_t size, save_mode mode) {
  // In replace mode a symbolic link stays: the file it points to is the one replaced, in whose
  // folder the new content is written. The link is followed once, here. The other modes never
  // follow a link under the name.
  const std::string path = mode == save_mode::replace ? resolve_links(name) : std::string(name);
  const folder_and_name where = split_path(path);
  if (where.name.empty()) {
    errno = *name == '\0' ? ENOENT : path.empty() ? ELOOP : EISDIR;
    return disk_failed;
  }
  // Everything below is done relative to the folder, opened once: the name is looked at, the
  // temporary file made and renamed in that one folder whatever happens to the path meanwhile.
  const int dir =
      sys().open_at(AT_FDCWD, where.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir < 0) return failure(errno, AT_FDCWD, "");
  const fd_closer dir_closer{dir};
  const char* target = where.name.c_str();

  // What stands under the name must be a file that could be written in place: the rename below
  // would otherwise replace a write-protected file, or a directory, pipe, device or link entry.
  struct stat old {};
  const bool taken = fstatat(dir, target, &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (taken && mode == save_mode::keep_existing) {
    errno = EEXIST;
    return disk_taken;
  }
  if (taken && !S_ISREG(old.st_mode)) {
    errno = S_ISDIR(old.st_mode) ? EISDIR : EEXIST;
    return disk_not_a_file;
  }
  if (taken) {
    const int old_fd = openat(dir, target, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (old_fd < 0) return failure(errno, dir, "");
    close(old_fd);
  }

  const signals_held held;
  clear_leftovers(dir);
  // A short name, whatever the length of the target's, made unique by the process and a count.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = ".orvex-" + std::to_string(getpid()) + "-" + std::to_string(disk.temp_serial++);
    fd = sys().open_at(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0666);
    if (fd < 0 && errno != EEXIST) return failure(errno, dir, "");
  }
  if (fd < 0) return failure(EEXIST, dir, "");
  // Held while the process lives, so that a save cut short is told from one still going.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  fcntl(fd, F_OFD_SETLK, &lock);

  // A file that is replaced keeps its permissions.
  if (taken) fchmod(fd, old.st_mode & 07777);

  // Past a file-size limit a write is refused with an error instead of ending the program.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  int err = 0;
  if (!write_full(fd, data, size) || sys().sync_file(fd) != 0) err = errno;
  sigaction(SIGXFSZ, &previous, nullptr);
  if (sys().close_fd(fd) != 0 && err == 0) err = errno;
  if (err != 0) return failure(err, dir, temp);
  if (sys().rename_at(dir, temp.c_str(), target, mode == save_mode::keep_existing) != 0) {
    err = errno;
    if (err == EEXIST && mode == save_mode::keep_existing) {
      failure(err, dir, temp);
      return disk_taken;
    }
    return failure(err, dir, temp);
  }
  // The new file has its name; syncing the folder makes the rename last. A failure there cannot
  // undo the rename, but the save is not known to be on disk: it is reported.
  if (sys().sync_folder(dir) != 0) return failure(errno, dir, "");
  return disk_ok;
}

print_check disk_check_print_target(const char* return_path, const char* target,
                                    size_t return_size) {
  const size_t n = std::strlen(target);
  if (n >= 4 && disk_match(target + n - 4, ".tax"))
    return {print_refusal::return_name,
            "is a return file's name (.tax); the PDF is not written over it"};
  struct stat there {};
  // Nothing there (or nothing that can be looked at): the write itself finds out and says why.
  if (lstat(target, &there) != 0) return {};
  if (S_ISLNK(there.st_mode))
    return {print_refusal::symbolic_link, "is a symbolic link; the PDF is not written through it"};
  if (!S_ISREG(there.st_mode))
    return {print_refusal::not_a_file,
            std::string("cannot be written: ") + kind_of(there.st_mode) + " of that name is there"};
  struct stat ret {};
  if (return_path != nullptr && *return_path != '\0' && stat(return_path, &ret) == 0 &&
      ret.st_dev == there.st_dev && ret.st_ino == there.st_ino)
    return {print_refusal::the_return, "is the return's own file; the PDF is not written over it"};
  if (static_cast<uint64_t>(there.st_size) == return_size)
    return {print_refusal::holds_a_return, "holds a return (a file of exactly " +
                                               std::to_string(return_size) +
                                               " bytes); the PDF is not written over it"};
  return {};
}
