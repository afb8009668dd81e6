/*
 * Loads a shared object by file name and returns the address of one of its symbols. program_folder
 * reads /proc/self/exe to find where the running program stands. program_part_entry then tries
 * that folder and the folder ORVEX_PARTS_FROM_PROGRAM names relative to it, in that order. It
 * stops at the first one holding the file and puts the reason for any failure on error.
 */
#include "platform/program_part.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <vector>

#ifndef ORVEX_PARTS_FROM_PROGRAM
#define ORVEX_PARTS_FROM_PROGRAM "../lib/orvex"
#endif

namespace {

// The folder the running program stands in, links followed; empty when it cannot be told.
std::string program_folder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the n bytes it reports; n <=
  // 0 is a failure.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

}  // namespace

void* program_part_entry(const char* name, const char* symbol, std::string* error) {
  const std::string folder = program_folder();
  if (folder.empty()) {
    if (error != nullptr) *error = "the program's own folder cannot be found";
    return nullptr;
  }
  std::string why;
  // The first folder holding a file of that name decides: a failed load or missing symbol there
  // breaks out instead of trying the next folder.
  for (const std::string& dir : {folder, folder + "/" + ORVEX_PARTS_FROM_PROGRAM}) {
    const std::string path = dir + "/" + name;
    if (access(path.c_str(), F_OK) != 0) continue;
    // RTLD_LOCAL: each part keeps its own copies of the layers it was linked with.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* e = dlerror();
      why = e != nullptr ? e : path + " cannot be loaded";
      break;
    }
    if (void* entry = dlsym(handle, symbol); entry != nullptr) return entry;
    why = path + " has no " + symbol;
    break;
  }
  // why is still empty only when neither folder held the file.
  if (why.empty())
    why = std::string(name) + " is neither beside the program nor in " + folder + "/" +
          ORVEX_PARTS_FROM_PROGRAM;
  if (error != nullptr) *error = why;
  return nullptr;
}
