// Whether Ctrl-Z can stop the program, decided from made-up process tables.
#include "platform/jobctl.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

namespace {

// pid -> (ppid, pgid, sid)
using table = std::map<pid_t, proc_ids>;

proc_lookup from(const table& procs) {
  return [&procs](pid_t pid, proc_ids* ids) {
    auto it = procs.find(pid);
    if (it == procs.end()) return false;
    *ids = it->second;
    return true;
  };
}

TEST(JobControl, OnlyAShellOfTheSameSessionOutsideTheGroupCanContinueTheProgram) {
  const struct {
    const char* what;
    table procs;  // the program is pid 100
    bool job_control;
  } cases[] = {
      {"started by an interactive shell",
       {{1, {0, 1, 1}}, {50, {1, 50, 50}}, {100, {50, 100, 50}}},
       true},
      {"the session's own command (leads its session)",
       {{1, {0, 1, 1}}, {40, {1, 40, 40}}, {100, {40, 100, 100}}},
       false},
      {"in a script without job control, started by an interactive shell",
       {{1, {0, 1, 1}}, {50, {1, 50, 50}}, {70, {50, 70, 50}}, {100, {70, 70, 50}}},
       true},
      {"in a script that is the session's own command",
       {{1, {0, 1, 1}}, {40, {1, 40, 40}}, {70, {40, 70, 70}}, {100, {70, 70, 70}}},
       false},
      {"parent gone, adopted by init", {{1, {0, 1, 1}}, {100, {1, 100, 50}}}, false},
      {"parent cannot be looked up", {{100, {50, 100, 50}}}, false},
      {"no parent at all", {{100, {0, 100, 50}}}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(job_control_for(100, from(c.procs)), c.job_control) << c.what;
}

// The system's own table: a child in a group of its own has its parent, this test program, in
// the same session to continue it; a child leading a new session has nobody.
TEST(JobControl, TheSystemsProcessTable) {
  const struct {
    const char* what;
    int (*detach)();
    bool job_control;
  } cases[] = {
      {"a group of its own", [] { return setpgid(0, 0); }, true},
      {"a session of its own", [] { return setsid() >= 0 ? 0 : -1; }, false},
  };
  for (const auto& c : cases) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(c.detach() != 0 ? 2 : job_control_present() ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_NE(WEXITSTATUS(status), 2) << c.what << ": could not be set up";
    EXPECT_EQ(WEXITSTATUS(status) == 1, c.job_control) << c.what;
  }
}

}  // namespace
