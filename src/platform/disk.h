// The disk beneath the return files: the current drive, the free space where files are written,
// the list of files matching a pattern in the current directory, and reading and saving one
// file whole. Saving goes through a temporary file that is renamed over the target only once
// every byte is safely on disk, so a failed save never damages the file that was there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct disk_state {
  // When 0 or more, disk_free_bytes answers this instead of asking the file system (tests).
  int64_t free_override = -1;
  // Counts the temporary files of saves, which makes their names unique within the process.
  unsigned temp_serial = 0;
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
};

// Whether a save may replace a file already under its name.
enum class save_mode { replace, keep_existing };

// Reads the file into buf only when it holds exactly size bytes; buf is untouched otherwise.
disk_result disk_read_exact(const char* name, uint8_t* buf, size_t size);
// Writes size bytes as the whole content of name, a file name or a path with a directory part
// (relative to the current directory, or absolute): into a new temporary file beside it in its
// directory, flushed to disk, then renamed over name and that directory synced. A path that
// names no file (ending in '/', "." or "..") is refused.
// An entry under name that is not a regular file the program may write is refused, not
// replaced. On any failure the temporary file is removed and name keeps what it held.
// With save_mode::keep_existing nothing under name is ever replaced: the new file is put in
// place only where the name is free at that moment, and disk_taken answers otherwise.
disk_result disk_save_atomic(const char* name, const uint8_t* data, size_t size,
                             save_mode mode = save_mode::replace);
