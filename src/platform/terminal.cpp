// Placeholder until the ncursesw presentation is in: the program runs headless only.
#include "platform/terminal.h"

bool term_start() { return false; }
void term_stop() {}
bool term_active() { return false; }
int term_detect_mode() { return 3; }
void term_present() {}
int term_read_byte() { return 27; }
int term_byte_waiting() { return 0; }
void term_bell() {}
