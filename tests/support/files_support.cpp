/*
 * Gives tests a scratch working directory, whole-file reads and writes, and a way to drop root's
 * permission overrides. temp_cwd remembers the current directory, makes a unique one with mkdtemp
 * and moves into it; its destructor moves back first and then deletes the tree.
 * without_file_override reads the capability sets, clears the two file-access override bits from
 * the effective set and puts back the saved value on destruction, but only if the clearing
 * succeeded.
 */
#include "support/files_support.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

temp_cwd::temp_cwd() {
  old_ = fs::current_path().string();
  // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's own writable buffer.
  std::string templ = (fs::temp_directory_path() / "orvex-files-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
  fs::current_path(dir_);
}

temp_cwd::~temp_cwd() {
  std::error_code ec;
  // The error_code overloads keep the destructor from throwing, and leaving the directory before
  // removing it keeps the process from standing in a deleted directory.
  fs::current_path(old_, ec);
  fs::remove_all(dir_, ec);
}

void put_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> get_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> dir_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// Both capability numbers are below 32, so they sit in the first 32-bit word, data[0].
constexpr uint32_t dac_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool caps(bool set, __user_cap_data_struct* data) {
  // Version 3 of the header uses two data structs, hence the two-element arrays; pid 0 names the
  // calling process.
  __user_cap_header_struct hdr{_LINUX_CAPABILITY_VERSION_3, 0};
  long r = set ? syscall(SYS_capset, &hdr, data) : syscall(SYS_capget, &hdr, data);
  return r == 0;
}
}  // namespace

without_file_override::without_file_override() {
  __user_cap_data_struct data[2]{};
  if (!caps(false, data)) return;
  saved_effective_ = data[0].effective;
  // Only the effective set loses the bits; the permitted set keeps them, so the destructor can
  // raise them again.
  data[0].effective &= ~dac_bits;
  changed_ = caps(true, data);
}

without_file_override::~without_file_override() {
  if (!changed_) return;
  __user_cap_data_struct data[2]{};
  if (!caps(false, data)) return;
  // A fresh read keeps whatever else changed in the meantime and restores only the saved effective
  // word.
  data[0].effective = saved_effective_;
  caps(true, data);
}
