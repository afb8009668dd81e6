// Helpers for tests that touch the disk: a fresh temporary directory to work in, whole-file
// reads and writes, and a way to make permission checks bite even when the tests run as root.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Makes a new temporary directory the current one for its lifetime; afterwards goes back to
// the old current directory and removes the temporary one with everything in it.
class temp_cwd {
 public:
  temp_cwd();
  ~temp_cwd();
  temp_cwd(const temp_cwd&) = delete;
  temp_cwd& operator=(const temp_cwd&) = delete;
  const std::string& path() const { return dir_; }

 private:
  std::string old_;
  std::string dir_;
};

void put_file(const std::string& name, const std::vector<uint8_t>& bytes);
// The whole file; empty when it cannot be read.
std::vector<uint8_t> get_file(const std::string& name);
// Names in the current directory, sorted, without "." and "..".
std::vector<std::string> dir_names();

// While alive, the process lacks the capabilities that let root ignore file permissions, so a
// file without read permission really cannot be opened.
class without_file_override {
 public:
  without_file_override();
  ~without_file_override();
  without_file_override(const without_file_override&) = delete;
  without_file_override& operator=(const without_file_override&) = delete;

 private:
  uint32_t saved_effective_ = 0;
  bool changed_ = false;
};
