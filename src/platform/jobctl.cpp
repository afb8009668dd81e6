#include "platform/jobctl.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A parent's parent is read from /proc/PID/stat: the fields after the command name in
// parentheses (which may itself hold blanks and parentheses) are state, ppid, pgrp, session.
bool ids_from_proc(pid_t pid, proc_ids* ids) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return false;
  char buf[1024];
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  const char* close = std::strrchr(buf, ')');
  if (close == nullptr) return false;
  char state = 0;
  int ppid = 0, pgid = 0, sid = 0;
  if (std::sscanf(close + 1, " %c %d %d %d", &state, &ppid, &pgid, &sid) != 4) return false;
  *ids = {ppid, pgid, sid};
  return true;
}

bool system_lookup(pid_t pid, proc_ids* ids) {
  if (pid == getpid()) {
    *ids = {getppid(), getpgrp(), getsid(0)};
    return true;
  }
  return ids_from_proc(pid, ids);
}

}  // namespace

bool job_control_for(pid_t self, const proc_lookup& lookup) {
  proc_ids me{};
  if (!lookup(self, &me)) return false;
  proc_ids at = me;
  // A chain of parents in one group is short; the bound only guards against a table that
  // changes while it is read.
  for (int depth = 0; depth < 64; ++depth) {
    if (at.ppid <= 0) return false;
    proc_ids parent{};
    if (!lookup(at.ppid, &parent)) return false;
    if (parent.sid != me.sid) return false;
    if (parent.pgid != me.pgid) return true;
    at = parent;
  }
  return false;
}

bool job_control_present() {
  return job_control_for(getpid(), system_lookup);
}
