// The entry of the screens' part (orvex_screen.so), which the orvex command loads for anything
// but a command-line tool.
#include "shell/shell.h"

extern "C" __attribute__((visibility("default"))) int orvex_screen_part(int argc, char** argv) {
  return program_main(argc, argv);
}
