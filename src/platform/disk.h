// The disk beneath the return files: the current drive, the free space where files are written,
// the list of files matching a pattern in the current directory, and reading and saving one
// file whole. Saving goes through a temporary file that is renamed over the target only once
// every byte is safely on disk, so a failed save never damages the file that was there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The system calls a save makes, each one a virtual function, so that a test can record them or
// make any one of them fail. The default passes each to the system.
struct disk_system {
  virtual ~disk_system() = default;
  // openat(2), of the folder (dir AT_FDCWD) and of the temporary file in it.
  virtual int open_at(int dir, const char* name, int flags, unsigned mode);
  // write(2): part of the bytes may be written.
  virtual long write_some(int fd, const void* data, size_t count);
  // fsync(2) of the temporary file, and of the folder once the file has its name.
  virtual int sync_file(int fd);
  virtual int sync_folder(int fd);
  virtual int close_fd(int fd);
  // renameat(2) within the folder; with no_replace, failing with EEXIST where the name is taken.
  virtual int rename_at(int dir, const char* from, const char* to, bool no_replace);
  // unlinkat(2) within the folder.
  virtual int unlink_at(int dir, const char* name);
};

struct disk_state {
  // When 0 or more, disk_free_bytes answers this instead of asking the file system (tests).
  int64_t free_override = -1;
  // Counts the temporary files of saves, which makes their names unique within the process.
  unsigned temp_serial = 0;
  // The system calls of saves; nullptr for the system itself (tests put their own here).
  disk_system* system = nullptr;
  // The folders (device, inode) already cleared of the temporary files of dead processes.
  std::vector<std::pair<uint64_t, uint64_t>> folders_cleared;
};
extern disk_state disk;

// Back to the state at program start.
void disk_reset();

// The current drive, 0 for A: always 2 (C).
int16_t disk_cur_drive();
// Bytes an ordinary program may still write in the file system of the current directory.
int64_t disk_free_bytes();

// Whether name matches pattern: '*' any run of characters, '?' any one, other characters
// compared without regard to case.
bool disk_match(const char* name, const char* pattern);
// Names of the regular files in the current directory that match pattern, in directory order.
std::vector<std::string> disk_list(const char* pattern);

// Whether something stands under name (a symbolic link counts when what it points to is there).
// Nothing is opened: a file the user may write but not read is there all the same, and a pipe
// or device under the name never makes the check wait.
bool disk_exists(const char* name);

// The outcome of reading or saving a file.
enum disk_result : int {
  disk_ok = 0,
  disk_cant_read = 1,   // cannot be opened or read
  disk_wrong_size = 2,  // does not hold exactly the expected number of bytes
  disk_no_space = 3,    // the file system is full (or the quota is used up)
  disk_failed = 4,      // any other failure to create, write, flush, close or rename
  disk_taken = 5,       // something is already under the name and replacing it was not asked
  disk_not_a_file = 6,  // a directory, link, pipe, device or socket is under the name
  disk_refused = 7,     // the name may not take the document (see disk_check_print_target)
};

// What stands under a name, itself (a symbolic link is not followed): "a file", "a directory",
// "a symbolic link", "a named pipe (FIFO)", "a device", "a socket"; nullptr for nothing.
const char* disk_entry_kind(const char* name);

// What a save may do with what is already under its name.
enum class save_mode {
  // A file under the name is replaced; a symbolic link is followed to the file it names (one
  // that names nothing yet creates that file).
  replace,
  // Nothing under the name is replaced, a symbolic link (even one that names nothing) included:
  // the new file is put in place only where the name is free at that moment (disk_taken).
  keep_existing,
  // Only a regular file under the name is replaced; a symbolic link or any other entry there is
  // refused (disk_not_a_file), never followed: the save writes only in the name's own folder.
  replace_file_only,
};

// Reads the file into buf only when it holds exactly size bytes; buf is untouched otherwise.
disk_result disk_read_exact(const char* name, uint8_t* buf, size_t size);
// Writes size bytes as the whole content of name, a file name or a path with a directory part
// (relative to the current directory, or absolute): into a new temporary file in the name's
// folder, flushed to disk, then renamed over name and the folder synced. Every step is checked;
// a failed one, the folder's sync included, is reported, with errno saying why. A path that
// names no file (ending in '/', "." or "..") is refused.
// An entry under name that is not a regular file the program may write is refused, not
// replaced. On any failure the temporary file is removed and name keeps what it held (once the
// rename is done, a failed sync of the folder leaves the new file there, not known to last).
// The temporary file's name is short whatever the length of name (".orvex-PID-N"), and no
// return-file pattern matches it; the first save in a folder removes those left there by
// processes that have ended (killed in the middle of a save), never those of a live one.
disk_result disk_save_atomic(const char* name, const uint8_t* data, size_t size,
                             save_mode mode = save_mode::replace);

// Why a document printed from a return (its PDF) may not be written under a name.
enum class print_refusal : uint8_t {
  none,
  return_name,     // the name ends in .tax, a return file's extension
  symbolic_link,   // a symbolic link is under the name (whatever it points to, or nothing)
  not_a_file,      // a directory, pipe, device or socket is under the name
  the_return,      // the file under the name is the return's own (any of its names)
  holds_a_return,  // the file under the name holds exactly a return's bytes
};
struct print_check {
  print_refusal refusal = print_refusal::none;
  // One line saying why, to follow the target's name; empty when the name is fine.
  std::string why;
};
// Whether the document printed from the return in return_path may be written as target. Every
// write of a return's PDF asks this first, and the write itself then never follows a link under
// the name (save_mode::replace_file_only). Refused: a name ending in .tax; a symbolic link, never
// followed; anything but a regular file; the return's own file (the same device and inode, so a
// hard link or a name without .tax is caught); and a regular file of exactly return_size bytes,
// which the program would load as a return, whatever its name. return_path may be empty (a
// return not yet saved): then only the other checks apply. Nothing is opened or changed.
print_check disk_check_print_target(const char* return_path, const char* target,
                                    size_t return_size);
