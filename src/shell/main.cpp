#include "cli/cli.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  // The command-line tools run without a terminal, before any screen start-up.
  if (cli_command_asked(argc, argv)) return cli_main(argc, argv);
  return program_main(argc, argv);
}
