// Whether a shell does job control for the program: only then can Ctrl-Z stop it, since a stop
// that nobody can continue is thrown away by the system (a program that leads its own session,
// as one started as a terminal window's or a multiplexer's own command does).
#pragma once
#include <sys/types.h>

#include <functional>

// What is known of one process: its parent, process group and session.
struct proc_ids {
  pid_t ppid;
  pid_t pgid;
  pid_t sid;
};
// Answers false when the process cannot be looked up.
using proc_lookup = std::function<bool(pid_t pid, proc_ids* ids)>;

// Whether the process group of `self` can be stopped and continued: going up from `self` through
// the parents that share its group, one in the same session but another group (the shell that
// started the job) is found. A parent outside the session, or none, means no job control.
bool job_control_for(pid_t self, const proc_lookup& lookup);

// The same for this program, from the system's process table.
bool job_control_present();
