#include "files/files.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "forms/forms.h"
#include "forms/session.h"
#include "platform/disk.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/notice.h"
#include "screen/scr.h"
#include "screen/win.h"

namespace {

// The menu's actions on the session menu_run is given.
template <int16_t (*action)(session&)>
int16_t on_session(void* context) {
  return action(*static_cast<session*>(context));
}

// "Load a file", "Save a file", "New", "Print to PDF", "Quit".
const menu_item file_menu[] = {
    {"Load a file", on_session<file_load>, 0},
    {"Save a file", on_session<file_save>, 0},
    {"New", on_session<file_new>, 0},
    {"Print to PDF", on_session<file_print>, 0},
    {"Quit", nullptr, 1},
    {"", nullptr, 0},
};

}  // namespace

int16_t run_file_menu(session& ses) {
  return menu_run(file_menu, 1, 2, scrstate.hilite_attr, scrstate.normal_attr, &ses);
}

namespace {

constexpr int list_name_max = 12;  // the most characters a list entry (and the FILE: box) shows
// The longest name the save prompt takes, without its extension: the file list shows names of
// up to 8 characters and ".tax".
constexpr size_t save_name_max = 8;
constexpr const char* any_key_line = "          <PRESS ANY KEY>                 ";
constexpr const char* bad_name_key_line = "        <PRESS ANY KEY>            ";

// The dialogs of loading and saving: bordered, 44 wide, at column 20, row 8.
int16_t dialog_open(int16_t height) {
  return win_open(20, 8, 44, height, box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
}

// A two-line notice after the bell; one key closes it.
void dialog_notice(const char* line1, const char* line2) {
  bell();
  int16_t h = dialog_open(4);
  win_print_at(h, 2, 2, line1);
  win_print_at(h, 2, 3, line2);
  wait_key();
  win_close(h);
}

bool has_control_char(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// The files the list can show: matching the pattern, short enough for a list entry, and with
// nothing in the name that the screen cannot show.
std::vector<std::string> listable_files(const char* pattern) {
  std::vector<std::string> names;
  for (std::string& n : disk_list(pattern)) {
    if (n.size() <= list_name_max && !has_control_char(n)) names.push_back(std::move(n));
  }
  // By name without regard to case; names that differ only in case keep a fixed order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

// A name the user typed may only name a visible file of the current directory: no path, no
// control characters, and not empty (which would give the hidden file ".tax"). Answers nullptr
// for such a name, else the line that tells the user why it is refused.
const char* save_name_refusal(const char* name) {
  std::string s(name);
  if (s.empty()) return "Type a name of 1 to 8 characters.";
  if (s.size() > save_name_max) return "A name has at most 8 characters.";
  if (s == "." || s == "..") return "A name is more than dots.";
  if (s.find('/') != std::string::npos || has_control_char(s))
    return "Any letters, digits or signs but /.";
  return nullptr;
}

// The refusal of a typed name, saying why.
void bad_name_notice(const char* why) {
  bell();
  const int16_t h = dialog_open(5);
  win_print_at(h, 2, 2, "Bad File Name. Try Again.");
  win_print_at(h, 2, 3, why);
  win_print_at(h, 2, 5, bad_name_key_line);
  wait_key();
  win_close(h);
}

// ".tax" typed at the end of the name (in any case) is the extension the file gets anyway, not
// part of the name.
void drop_typed_extension(char* name) {
  const size_t n = std::strlen(name);
  if (n >= 4 && strcasecmp(name + n - 4, ".tax") == 0) name[n - 4] = '\0';
}

// Acts on the outcome of file_write for name (".tax" appended); answers 1 when it was saved.
int16_t report_write(session& ses, file_write_result result, const char* name) {
  switch (result) {
    case file_write_ok:
      std::snprintf(ses.rec.cur_file_name, sizeof ses.rec.cur_file_name, "%s", name);
      set_unsaved_changes(ses, false);
      return 1;
    case file_write_no_space:
      dialog_notice("Insufficient Disk Space.  Can't Save File.", any_key_line);
      return 0;
    default:
      dialog_notice("Bad File Name. Try Again.", bad_name_key_line);
      return 0;
  }
}

// Going on over unsaved changes: asked in a dialog after the bell; only Y or y goes on.
bool changes_given_up(const char* question) {
  bell();
  const int16_t q = dialog_open(3);
  win_print_at(q, 2, 2, question);
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
  win_close(q);
  return ch == 'Y' || ch == 'y';
}

}  // namespace

int file_count(const char* pattern) {
  return static_cast<int>(listable_files(pattern).size());
}

int16_t file_list(const char* pattern, char* out_name) {
  out_name[0] = '\0';
  std::vector<std::string> names = listable_files(pattern);
  if (names.empty()) return 1;
  std::vector<std::array<char, list_name_max + 1>> texts(names.size());
  std::vector<const char*> ptrs;
  for (size_t i = 0; i < names.size(); ++i) {
    std::snprintf(texts[i].data(), texts[i].size(), "%-12s", names[i].c_str());
    ptrs.push_back(texts[i].data());
  }
  ptrs.push_back(nullptr);
  const int chosen = pick_list(ptrs.data());
  if (chosen >= 0) std::memcpy(out_name, texts[chosen].data(), list_name_max + 1);
  return 0;
}

file_read_result file_read(session& ses, const char* name) {
  switch (disk_read_exact(name, ses.rec.taxrec, taxrec_size)) {
    case disk_ok:
      return file_read_ok;
    case disk_wrong_size:
      return file_read_not_return;
    default:
      return file_read_failed;
  }
}

file_write_result file_write(session& ses, const char* name) {
  char drive = static_cast<char>('A' + cur_drive());
  if (free_bytes(drive) < taxrec_size) return file_write_no_space;
  switch (disk_save_atomic(name, ses.rec.taxrec, taxrec_size)) {
    case disk_ok:
      return file_write_ok;
    case disk_no_space:
      return file_write_no_space;
    default:
      return file_write_failed;
  }
}

bool file_exists(const char* name) {
  return disk_exists(name);
}

int64_t free_bytes(char) {
  return disk_free_bytes();
}

int16_t cur_drive() {
  return disk_cur_drive();
}

int16_t file_load(session& ses) {
  scr_clear();
  int16_t list =
      win_open(35, 2, 12, 20, box_single, "", scrstate.normal_attr, scrstate.normal_attr);
  char entry[list_name_max + 1] = {};
  int16_t none = file_list("*.tax", entry);
  win_close(list);
  if (none) {
    int16_t h = win_open(16, 8, 19, 5, box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
    win_print_at(h, 2, 2, "No Files Available");
    win_print_at(h, 2, 3, " <PRESS ANY KEY>");
    wait_key();
    win_close(h);
    return 0;
  }
  // The entry is padded with blanks for the list; the file's own name has none at its end.
  std::string name(entry);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return 0;
  if (unsaved_changes(ses) && !changes_given_up("CHANGES NOT SAVED - LOAD ANYWAY? (Y/N)")) return 0;
  switch (file_read(ses, name.c_str())) {
    case file_read_ok:
      std::memcpy(ses.rec.cur_file_name, entry, sizeof ses.rec.cur_file_name);
      set_unsaved_changes(ses, false);
      // The 28% capital gain worksheet has not been offered for this return's line 13.
      std::memset(ses.forms.cg_offered_line13, 0, sizeof ses.forms.cg_offered_line13);
      // The computed figures belong to the return that was in memory: none of them may show
      // on the pages of this one before it is computed.
      calc_reset(ses);
      forget_box_changes(ses);
      adopt_copied_lines(ses);
      return 1;
    case file_read_not_return:
      dialog_notice("Not a Return File.  Can't Load File.", any_key_line);
      return 0;
    default:
      dialog_notice("Can't Read File.  Can't Load File.", any_key_line);
      return 0;
  }
}

int16_t file_save(session& ses) {
  // Room for a name of 8 characters and the extension ".tax", which the user may type or not.
  char name[save_name_max + 5] = {};
  int16_t h = dialog_open(3);
  scr_print_at(2, 2, "Name of file to save:");
  const int16_t key = edit_field_text(name, save_name_max + 4, 0, scrstate.normal_attr);
  win_close(h);
  if (key == key_esc || key == key_ctrl_c) return 0;  // cancelled: nothing is written
  drop_typed_extension(name);

  if (strcasecmp(name, "NEW") == 0) {
    dialog_notice("   Can't Save File NEW.  Rename.          ", any_key_line);
    return 0;
  }
  if (const char* why = save_name_refusal(name); why != nullptr) {
    bad_name_notice(why);
    return 0;
  }
  char file[sizeof name + 4];
  std::snprintf(file, sizeof file, "%s.tax", name);

  if (file_exists(file)) {
    bell();
    int16_t q = dialog_open(3);
    win_print_at(q, 2, 2, "File Exists. Overwrite?<Y/N>");
    uint8_t ch = 0, scan = 0;
    key_read(&ch, &scan);
    if (ch != 'y' && ch != 'Y') {
      win_close(q);
      return 0;
    }
    const file_write_result r = file_write(ses, file);
    win_close(q);
    return report_write(ses, r, file);
  }
  return report_write(ses, file_write(ses, file), file);
}

namespace {

pdf_writer current_pdf_writer = nullptr;

// The PDF beside the return's file: NAME.tax gives NAME.pdf.
std::string pdf_name_beside(std::string name) {
  if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".tax") == 0)
    name.resize(name.size() - 4);
  return name + ".pdf";
}

// The current directory for a dialog line of `width` characters: a longer one keeps its end.
std::string shown_directory(size_t width) {
  std::vector<char> buf(4096);
  std::string dir = getcwd(buf.data(), buf.size()) != nullptr ? buf.data() : ".";
  if (dir.size() > width) dir = "..." + dir.substr(dir.size() - (width - 3));
  return dir;
}

// Why a PDF is not written under target, in three lines after the bell; one key closes it.
void print_refused(const std::string& target, print_refusal refusal) {
  const char* why = "Something Else Is There.";
  switch (refusal) {
    case print_refusal::return_name:
      why = "It Is a Return File's Name.";
      break;
    case print_refusal::symbolic_link:
      why = "It Is a Link.  Links Are Not Followed.";
      break;
    case print_refusal::not_a_file:
      why = "It Is Not a File.";
      break;
    case print_refusal::the_return:
      why = "It Is This Return's Own File.";
      break;
    case print_refusal::holds_a_return:
      why = "It Holds a Return.";
      break;
    case print_refusal::none:
      break;
  }
  bell();
  const int16_t h = dialog_open(5);
  win_print_at(h, 2, 2, ("Can't Write PDF to " + target + ".").c_str());
  win_print_at(h, 2, 3, why);
  win_print_at(h, 2, 4, any_key_line);
  wait_key();
  win_close(h);
}

}  // namespace

void set_pdf_writer(pdf_writer writer) {
  current_pdf_writer = writer;
}

int16_t file_new(session& ses) {
  if (unsaved_changes(ses) && !changes_given_up("CHANGES NOT SAVED - NEW ANYWAY? (Y/N)")) return 0;
  // An empty return under no name, as at program start; the worksheets' suppression marks
  // belong to the session and stay.
  record_reset(ses);
  calc_reset(ses);
  forget_box_changes(ses);
  copied_lines_reset(ses);
  std::memset(ses.forms.cg_offered_line13, 0, sizeof ses.forms.cg_offered_line13);
  set_unsaved_changes(ses, false);
  return 1;
}

int16_t file_print(session& ses) {
  std::string current(bounded_text(ses.rec.cur_file_name, sizeof ses.rec.cur_file_name));
  while (!current.empty() && current.back() == ' ') current.pop_back();
  std::string target;
  if (!current.empty()) {
    target = pdf_name_beside(current);
  } else {
    // A return with no file yet: the PDF's name is asked for as a save asks for the return's.
    char name[9] = {};
    const int16_t h = dialog_open(3);
    scr_print_at(2, 2, "Name of PDF to write:");
    const int16_t key = edit_field_text(name, 8, 0, scrstate.normal_attr);
    win_close(h);
    if (key == key_esc || key == key_ctrl_c) return 0;  // cancelled: nothing is written
    if (const char* why = save_name_refusal(name); why != nullptr) {
      bad_name_notice(why);
      return 0;
    }
    target = std::string(name) + ".pdf";
  }

  // A name that may not take the PDF is refused before anything is asked: the notice says why.
  if (const print_check check =
          disk_check_print_target(current.c_str(), target.c_str(), taxrec_size);
      check.refusal != print_refusal::none) {
    print_refused(target, check.refusal);
    return 0;
  }
  int16_t question = -1;
  if (file_exists(target.c_str())) {
    bell();
    question = dialog_open(3);
    win_print_at(question, 2, 2, "File Exists. Overwrite?<Y/N>");
    uint8_t ch = 0, scan = 0;
    key_read(&ch, &scan);
    if (ch != 'y' && ch != 'Y') {
      win_close(question);
      return 0;
    }
  }
  const disk_result result = current_pdf_writer != nullptr
                                 ? current_pdf_writer(ses, current.c_str(), target.c_str())
                                 : disk_failed;
  if (question >= 0) win_close(question);
  switch (result) {
    case disk_ok: {
      const int16_t h = dialog_open(5);
      win_print_at(h, 2, 2, ("Return printed to " + target).c_str());
      win_print_at(h, 2, 3, ("in " + shown_directory(39)).c_str());
      win_print_at(h, 2, 4, any_key_line);
      wait_key();
      win_close(h);
      return 1;
    }
    case disk_no_space:
      dialog_notice("Insufficient Disk Space.  Can't Write PDF.", any_key_line);
      return 0;
    case disk_refused:
    case disk_not_a_file:
      // Something was put under the name while the question was asked: the notice says what.
      print_refused(target,
                    disk_check_print_target(current.c_str(), target.c_str(), taxrec_size).refusal);
      return 0;
    default:
      dialog_notice("Can't Write PDF File.", bad_name_key_line);
      return 0;
  }
}
