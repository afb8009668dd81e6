// Return files: the file menu (F5), loading a return from the list of ".tax" files in the
// current directory, saving the return under a name, starting a new return and printing the
// return to a PDF beside its file.
#pragma once
#include <cstdint>

#include "forms/session.h"
#include "platform/disk.h"
#include "screen/menu.h"

// Runs the file menu ("Load a file", "Save a file", "New", "Print to PDF", "Quit") on the
// session.
int16_t run_file_menu(session& ses);

// Menu actions: 1 when a return was loaded (saved, started afresh, printed) and the menu may
// close, else 0.
int16_t file_load(session& ses);
int16_t file_save(session& ses);
int16_t file_new(session& ses);
int16_t file_print(session& ses);

// What "Print to PDF" writes the return's PDF with: a function that brings the return up to date
// and writes its PDF as the whole content of the named file, through the atomic save, refusing
// (disk_refused) a target disk_check_print_target refuses for the return's file (return_path,
// "" when the return has none yet). The PDF is drawn in a layer above this one, so the program
// shell hands the writer in; without one the menu says the PDF cannot be written.
using pdf_writer = disk_result (*)(session& ses, const char* return_path, const char* target);
void set_pdf_writer(pdf_writer writer);
// Lets the user pick one of the files matching pattern; out_name (13 bytes) gets the entry as
// listed, padded with blanks to 12 characters, or stays empty after Esc. Answers 1 when there
// is nothing to choose, else 0. Names longer than 12 characters are not listed.
int16_t file_list(const char* pattern, char* out_name);
// The number of files file_list would offer.
int file_count(const char* pattern);
// What reading a return file came to. Only file_read_ok changes the record.
enum file_read_result : int16_t {
  file_read_failed = 0,      // the file cannot be opened or read
  file_read_ok = 1,          // the file was read into the record
  file_read_not_return = 2,  // it does not hold exactly one record
};
file_read_result file_read(session& ses, const char* name);
// What saving the return came to. The file that was there before is kept unless it was saved.
enum file_write_result : int16_t {
  file_write_ok = 0,
  file_write_no_space = 2,  // not enough free disk space (or the disk filled up)
  file_write_failed = 3,    // the file could not be written, or what stands under the name is
                            // not a file the user may write (write-protected, a directory, a pipe)
};
file_write_result file_write(session& ses, const char* name);
// Whether something stands under the name, readable or not (what the overwrite question asks).
bool file_exists(const char* name);
// Free bytes on the drive (the file system of the current directory).
int64_t free_bytes(char drive_letter);
// The current drive, 0 for A.
int16_t cur_drive();
