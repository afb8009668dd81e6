#include "cli/cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/explain.h"
#include "calc/return_session.h"
#include "cli/record_json.h"
#include "cli/report_out.h"
#include "cli/taxsim.h"
#include "platform/disk.h"
#include "platform/quote.h"
#include "print/pdf_part.h"
#include "record/taxrec.h"

namespace {

enum class command { none, report, explain, export_json, import_json, batch, pdf };

struct cli_args {
  command cmd = command::none;
  bool json = false;
  bool save_returns = false;
  bool replace_returns = false;
  std::string save_dir;
  bool eic_given = false;
  eic_law eic = eic_law::year_1992;
  bool paper_given = false;
  paper_size paper = paper_size::letter;
  // --pdf --out-dir DIR: a PDF for each return named, in DIR; --replace replaces PDFs there.
  bool out_dir_given = false;
  std::string out_dir;
  bool replace_pdfs = false;
  std::vector<std::string> operands;
};

constexpr std::string_view save_option = "--save-returns";
constexpr std::string_view replace_option = "--replace-returns";

// A return's JSON is small: every slot of a return filled, each character escaped, makes some
// tens of kilobytes. A source that goes on past this many bytes is refused unread.
constexpr size_t json_size_limit = 1 << 20;

constexpr std::string_view eic_option = "--eic";
constexpr std::string_view paper_option = "--paper";
constexpr std::string_view out_dir_option = "--out-dir";

// Reads the value of --paper: letter (US Letter, the default) or a4.
bool read_paper(std::string_view value, paper_size& paper) {
  if (value == "letter") return paper = paper_size::letter, true;
  if (value == "a4") return paper = paper_size::a4, true;
  return false;
}

int usage_error(const std::string& why) {
  std::fprintf(stderr, "orvex: %s (see orvex --help)\n", why.c_str());
  return cli_usage;
}

// One line naming the file (quoted safely: a name may hold any byte) and why it failed.
int failure(std::string_view name, const std::string& why) {
  std::fprintf(stderr, "orvex: %s: %s\n", quoted_input(name).c_str(), why.c_str());
  return cli_failed;
}

// Reads the arguments; answers cli_ok, or the status of a usage error already reported.
int parse_args(int argc, char** argv, cli_args& a) {
  const std::pair<std::string_view, command> commands[] = {
      {"--report", command::report},      {"--explain", command::explain},
      {"--export", command::export_json}, {"--import", command::import_json},
      {"--batch", command::batch},        {"--pdf", command::pdf}};
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      a.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    if (arg == "--json") {
      a.json = true;
      continue;
    }
    if (arg == replace_option) {
      a.replace_returns = true;
      continue;
    }
    if (arg == "--replace") {
      a.replace_pdfs = true;
      continue;
    }
    if (arg == out_dir_option || arg.substr(0, out_dir_option.size() + 1) == "--out-dir=") {
      if (arg.size() > out_dir_option.size()) {
        a.out_dir = arg.substr(out_dir_option.size() + 1);
      } else if (i + 1 < argc) {
        a.out_dir = argv[++i];
      }
      if (a.out_dir.empty()) return usage_error("--out-dir needs a directory");
      a.out_dir_given = true;
      continue;
    }
    if (arg == save_option || arg.substr(0, save_option.size() + 1) == "--save-returns=") {
      a.save_returns = true;
      if (arg.size() > save_option.size()) {
        a.save_dir = arg.substr(save_option.size() + 1);
      } else if (i + 1 < argc) {
        a.save_dir = argv[++i];
      } else {
        return usage_error("--save-returns needs a directory");
      }
      if (a.save_dir.empty()) return usage_error("--save-returns needs a directory");
      continue;
    }
    if (arg == eic_option || arg.substr(0, eic_option.size() + 1) == "--eic=") {
      std::string_view value;
      if (arg.size() > eic_option.size()) {
        value = arg.substr(eic_option.size() + 1);
      } else if (i + 1 < argc) {
        value = argv[++i];
      }
      if (!read_eic_law(value, a.eic)) return usage_error("--eic takes 1992 or 1991");
      a.eic_given = true;
      continue;
    }
    if (arg == paper_option || arg.substr(0, paper_option.size() + 1) == "--paper=") {
      std::string_view value;
      if (arg.size() > paper_option.size()) {
        value = arg.substr(paper_option.size() + 1);
      } else if (i + 1 < argc) {
        value = argv[++i];
      }
      if (!read_paper(value, a.paper)) return usage_error("--paper takes letter or a4");
      a.paper_given = true;
      continue;
    }
    bool known = false;
    for (auto [name, cmd] : commands) {
      if (arg != name) continue;
      if (a.cmd != command::none)
        return usage_error(
            "only one of --report, --explain, --export, --import, "
            "--batch and --pdf at a time");
      a.cmd = cmd;
      known = true;
    }
    if (!known) return usage_error("unknown option " + quoted_input(arg));
  }
  if (a.cmd == command::none) {
    return usage_error(
        "--json goes with --report or --explain, --save-returns and --replace-returns with "
        "--batch");
  }
  const bool reporting = a.cmd == command::report || a.cmd == command::explain;
  if (a.json && !reporting) return usage_error("--json goes with --report or --explain");
  if (a.paper_given && a.cmd != command::pdf) return usage_error("--paper goes with --pdf");
  if (a.out_dir_given && a.cmd != command::pdf) return usage_error("--out-dir goes with --pdf");
  if (a.replace_pdfs && !a.out_dir_given) return usage_error("--replace goes with --out-dir");
  if (a.save_returns && a.cmd != command::batch) {
    return usage_error("--save-returns goes with --batch");
  }
  if (a.replace_returns && !a.save_returns) {
    return usage_error("--replace-returns goes with --save-returns");
  }
  const size_t n = a.operands.size();
  switch (a.cmd) {
    case command::report:
      if (n != 1) return usage_error("--report needs one return file: orvex --report FILE.tax");
      break;
    case command::explain:
      if (n != 1) return usage_error("--explain needs one return file: orvex --explain FILE.tax");
      break;
    case command::export_json:
      if (n != 1) return usage_error("--export needs one return file: orvex --export FILE.tax");
      break;
    case command::import_json:
      if (n != 2) {
        return usage_error(
            "--import needs a JSON file and a return file: orvex --import "
            "FILE.json NAME.tax");
      }
      break;
    case command::pdf:
      if (a.out_dir_given) {
        if (n == 0)
          return usage_error(
              "--pdf --out-dir needs the return files to print: orvex --pdf --out-dir DIR "
              "A.tax B.tax ...");
        break;
      }
      if (n != 2) {
        return usage_error(
            "--pdf needs a return file and the PDF to write: orvex --pdf NAME.tax OUT.pdf");
      }
      break;
    default:
      if (n > 1) return usage_error("--batch reads one CSV file, or standard input");
      break;
  }
  return cli_ok;
}

// Writes text to standard output; a failure to write (a full disk, a closed pipe) is reported.
int write_out(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    return failure("standard output", std::strerror(errno));
  }
  return cli_ok;
}

// Loads a return file into the record, refusing what the file menu refuses.
int load_return(return_session& ses, const std::string& name) {
  record_reset(ses);
  calc_reset(ses);
  errno = 0;
  switch (disk_read_exact(name.c_str(), ses.rec.taxrec, taxrec_size)) {
    case disk_ok:
      adopt_copied_lines(ses);
      return cli_ok;
    case disk_wrong_size:
      return failure(name, "not a return file (a return file holds exactly " +
                               std::to_string(taxrec_size) + " bytes)");
    default:
      return failure(name, errno != 0 ? std::strerror(errno) : "not a file that can be read");
  }
}

int run_report(return_session& ses, const cli_args& a) {
  const std::string& name = a.operands[0];
  if (int r = load_return(ses, name); r != cli_ok) return r;
  update_return(ses);
  if (!a.json) return write_out(report_text(ses));
  const int status = write_out(report_json(ses, name));
  if (const std::string unknown = report_unknown_keys(ses); !unknown.empty()) {
    failure(name,
            "null where the report shows asterisks, amounts too long for the report or worked "
            "out from one: " +
                unknown);
  }
  return status;
}

// Every report figure with the rule, the kind of rule and the terms it was worked out from.
int run_explain(return_session& ses, const cli_args& a) {
  const std::string& name = a.operands[0];
  if (int r = load_return(ses, name); r != cli_ok) return r;
  return_explanations explanations;
  update_return(ses, &explanations);
  return write_out(a.json ? explain_json(ses, explanations, name)
                          : explain_text(ses, explanations));
}

int run_export(return_session& ses, const cli_args& a) {
  if (int r = load_return(ses, a.operands[0]); r != cli_ok) return r;
  return write_out(record_to_json(ses.rec.taxrec));
}

// Reads a whole file descriptor into doc, at most json_size_limit bytes; answers why not, or "".
std::string read_limited(int fd, std::string& doc) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return "is a directory";
  const std::string too_long =
      "longer than " + std::to_string(json_size_limit) + " bytes, so not a return's JSON";
  if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > json_size_limit) return too_long;
  doc.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::strerror(errno);
    if (n == 0) return "";
    if (doc.size() + static_cast<size_t>(n) > json_size_limit) return too_long;
    doc.append(buf, static_cast<size_t>(n));
  }
}

// The JSON document of --import, from the named file or from standard input ("-"); answers why
// it cannot be had, or "". A directory, an unreadable file and an endless or oversized source
// (a device such as /dev/zero among them) are refused.
std::string read_json_source(const std::string& name, std::string& doc) {
  if (name == "-") return read_limited(STDIN_FILENO, doc);
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string why = read_limited(fd, doc);
  close(fd);
  return why;
}

bool ends_with_tax(std::string_view name) {
  if (name.size() < 4) return false;
  std::string_view ext = name.substr(name.size() - 4);
  return ext[0] == '.' && (ext[1] | 0x20) == 't' && (ext[2] | 0x20) == 'a' &&
         (ext[3] | 0x20) == 'x';
}

int run_import(return_session& ses, const cli_args& a) {
  const std::string& json_name = a.operands[0];
  const std::string& target = a.operands[1];
  if (!ends_with_tax(target)) return failure(target, "a return file's name ends in .tax");
  const bool from_stdin = json_name == "-";
  const std::string source = from_stdin ? std::string("standard input") : json_name;
  std::string doc;
  if (std::string why = read_json_source(json_name, doc); !why.empty()) {
    return failure(source, why);
  }
  uint8_t built[taxrec_size];
  std::string error;
  if (!record_from_json(doc, built, error)) return failure(source, error);
  errno = 0;
  switch (disk_save_atomic(target.c_str(), built, taxrec_size)) {
    case disk_ok:
      adopt_copied_lines(ses);
      return cli_ok;
    case disk_no_space:
      return failure(target, "cannot be saved: the file system is full");
    case disk_not_a_file: {
      const char* kind = disk_entry_kind(target.c_str());
      return failure(target, std::string("cannot be saved: ") + (kind ? kind : "something") +
                                 " of that name is there");
    }
    default:
      return failure(target, std::string("cannot be saved") +
                                 (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
  }
}

// Writes the PDF of the return file `name` to `target` through the atomic save, or to standard
// output for "-": the one way a PDF reaches a file, for one return and for each of many. A
// target the disk layer refuses for a PDF (a return's name, a symbolic link, the return's own
// file or another return, anything but a file) is refused before the return is read: a return
// is never replaced by its picture. A PDF already there is replaced only with
// `replace_existing`.
int write_pdf(return_session& ses, const pdf_part_functions& part, const std::string& name,
              const std::string& target, const pdf_options& options, bool replace_existing,
              pdf_layouts& texts) {
  if (target != "-") {
    const print_check check = disk_check_print_target(name.c_str(), target.c_str(), taxrec_size);
    if (check.refusal != print_refusal::none) return failure(target, check.why);
  }
  if (int r = load_return(ses, name); r != cli_ok) return r;
  update_return(ses);
  if (target == "-") {
    const std::string pdf = part.document(ses, options, texts);
    if (pdf.empty()) return failure(name, "the PDF could not be drawn");
    return write_out(pdf);
  }
  errno = 0;
  switch (part.save(ses, name.c_str(), target.c_str(), options, replace_existing, &texts)) {
    case disk_ok:
      return cli_ok;
    case disk_no_space:
      return failure(target, "cannot be written: the file system is full");
    case disk_taken:
      // --out-dir leaves a PDF already there alone.
      return failure(target, "a file of that name is there, left alone (--replace replaces it)");
    case disk_refused:
    case disk_not_a_file: {
      // Something was put under the name after it was looked at.
      const print_check check = disk_check_print_target(name.c_str(), target.c_str(), taxrec_size);
      return failure(target, check.refusal != print_refusal::none
                                 ? check.why
                                 : "cannot be written: something of that name is there");
    }
    default:
      break;
  }
  return failure(target, std::string("cannot be written") +
                             (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

// The PDF of a return file in the folder: its name without the folders before it and without
// .tax, with .pdf (A.tax gives DIR/A.pdf).
std::string pdf_in_folder(const std::string& dir, const std::string& name) {
  std::string base =
      name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  if (ends_with_tax(base)) base.resize(base.size() - 4);
  std::string path = dir;
  if (path.back() != '/') path += '/';
  return path + base + ".pdf";
}

// Each return's PDF in the folder, laying out each text once for them all; a return that cannot
// be read or a PDF that cannot be written is reported by name and the others are printed.
int write_pdfs_to_folder(return_session& ses, const pdf_part_functions& part, const cli_args& a,
                         const pdf_options& options, pdf_layouts& texts) {
  struct stat st {};
  if (stat(a.out_dir.c_str(), &st) != 0) return failure(a.out_dir, std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return failure(a.out_dir, "not a directory");
  std::vector<std::string> written;
  int status = cli_ok;
  for (const std::string& name : a.operands) {
    const std::string target = pdf_in_folder(a.out_dir, name);
    // Two returns of one name (from two folders) would give one PDF: the second is not
    // printed over the first.
    if (std::find(written.begin(), written.end(), target) != written.end()) {
      status = failure(name, "its PDF " + quoted_input(target) +
                                 " was written for another return of this command; not printed");
      continue;
    }
    if (write_pdf(ses, part, name, target, options, a.replace_pdfs, texts) == cli_ok) {
      written.push_back(target);
    } else {
      status = cli_failed;
    }
  }
  return status;
}

// The PDF or PDFs, then the fonts they loaded are let go: the program has no more to draw. The
// PDF part is loaded here, and only here of the command-line tools.
int run_pdf(return_session& ses, const cli_args& a) {
  std::string error;
  const pdf_part_functions* part = pdf_part(&error);
  if (part == nullptr) {
    std::fprintf(stderr, "orvex: no PDF can be written: %s\n", error.c_str());
    return cli_failed;
  }
  pdf_options options;
  options.paper = a.paper;
  options.creation_date = pdf_creation_date(std::getenv("SOURCE_DATE_EPOCH"));
  pdf_layouts* texts = part->new_texts();
  const int status =
      a.out_dir_given ? write_pdfs_to_folder(ses, *part, a, options, *texts)
                      : write_pdf(ses, *part, a.operands[0], a.operands[1], options, true, *texts);
  part->delete_texts(texts);
  part->release_fonts();
  return status;
}

int run_batch(const cli_args& a) {
  batch_options opts;
  opts.eic = a.eic;
  if (a.save_returns) {
    struct stat st {};
    if (stat(a.save_dir.c_str(), &st) != 0) return failure(a.save_dir, std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return failure(a.save_dir, "not a directory");
    opts.save_dir = a.save_dir;
    opts.replace_returns = a.replace_returns;
  }
  std::ios::sync_with_stdio(false);
  const bool from_stdin = a.operands.empty() || a.operands[0] == "-";
  int status;
  if (from_stdin) {
    status = batch_run(std::cin, "standard input", std::cout, std::cerr, opts);
  } else {
    const std::string& name = a.operands[0];
    struct stat st {};
    if (stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      return failure(name, "is a directory");
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) return failure(name, std::strerror(errno));
    status = batch_run(in, name, std::cout, std::cerr, opts);
  }
  std::cout.flush();
  if (!std::cout) return failure("standard output", "cannot be written");
  return status;
}

}  // namespace

bool cli_command_asked(int argc, char** argv) {
  if (argc < 2) return false;
  std::string_view first = argv[1];
  for (std::string_view name :
       {"--report", "--explain", "--export", "--import", "--batch", "--json", "--replace-returns",
        "--pdf", "--paper", "--out-dir", "--replace"}) {
    if (first == name) return true;
  }
  if (first == save_option || first.substr(0, save_option.size() + 1) == "--save-returns=" ||
      first.substr(0, paper_option.size() + 1) == "--paper=" ||
      first.substr(0, out_dir_option.size() + 1) == "--out-dir=")
    return true;
  // --eic first: a tool when any tool or its modifier follows; alone (with its value and the
  // screen options) it sets the credit of the full-screen program.
  if (first == eic_option || first.substr(0, eic_option.size() + 1) == "--eic=") {
    for (int i = 2; i < argc; ++i) {
      const std::string_view arg = argv[i];
      if (arg.size() > 2 && arg.substr(0, 2) == "--" && arg != eic_option &&
          arg.substr(0, eic_option.size() + 1) != "--eic=")
        return true;
    }
  }
  return false;
}

int cli_main(int argc, char** argv) {
  // The return a command reads or writes, with its figures.
  return_session ses{};
  cli_args a;
  if (int r = parse_args(argc, argv, a); r != cli_ok) return r;
  ses.eic_rules = a.eic;
  switch (a.cmd) {
    case command::report:
      return run_report(ses, a);
    case command::explain:
      return run_explain(ses, a);
    case command::export_json:
      return run_export(ses, a);
    case command::import_json:
      return run_import(ses, a);
    case command::pdf:
      return run_pdf(ses, a);
    default:
      return run_batch(a);
  }
}
