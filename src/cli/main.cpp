// The one orvex command. The command-line tools run here, without a terminal and without the
// screens' part; anything else starts the screens, a part of the program of its own
// (orvex_screen.so) loaded only then, so that a command-line run loads no terminal library.
#include <cstdio>
#include <string>

#include "cli/cli.h"
#include "platform/program_part.h"

int main(int argc, char** argv) {
  if (cli_command_asked(argc, argv)) return cli_main(argc, argv);
  std::string error;
  using screen_main = int (*)(int, char**);
  auto run = reinterpret_cast<screen_main>(
      program_part_entry("orvex_screen.so", "orvex_screen_part", &error));
  if (run == nullptr) {
    std::fprintf(stderr, "orvex: the screens cannot be started: %s\n", error.c_str());
    return 1;
  }
  return run(argc, argv);
}
