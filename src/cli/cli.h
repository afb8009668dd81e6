// ORVEX on the command line: the tax report as text or JSON, a return exported to JSON and
// imported from it, the return as a PDF, and a batch of returns in the TAXSIM 35 CSV format. None
// of them needs a terminal; each computes the return exactly as the screens do.
#pragma once

// Exit statuses of the command-line tools.
enum cli_status : int {
  cli_ok = 0,
  cli_failed = 1,  // a file could not be read or written, or input was refused
  cli_usage = 2,   // the command line itself is wrong
};

// 1 when the first argument asks for one of the tools (--report, --export, --import, --batch,
// --pdf, or their modifiers --json, --save-returns, --replace-returns, --eic and --paper).
bool cli_command_asked(int argc, char** argv);
// Runs the tool the arguments ask for; answers the exit status.
int cli_main(int argc, char** argv);
