# The command line, the PDF and the forms' layouts stand apart from the screens: no file of
# src/cli, src/print or src/layouts includes a header of forms/, schedules/, screen/, files/,
# shell/ or the terminal part of platform/ (what presents the screen and reads keys).
# Arguments: the orvex program, the build directory, the source directory.
NAME=layer_includes
SRC=$(readlink -f "$3")
source "$(dirname "$0")/cli_lib.bash"

screen_headers='#include *"(forms|schedules|screen|files|shell)/|#include *"platform/(platform|terminal|termmap|termcheck|jobctl)\.h"'
for dir in cli print layouts; do
  [ -d "$SRC/src/$dir" ] || { fail "no $SRC/src/$dir"; continue; }
  found=$(grep -EHn "$screen_headers" "$SRC/src/$dir"/*)
  [ -z "$found" ] || fail "src/$dir includes screen code: $found"
done
# The check itself sees such an include where there is one.
printf '#include "forms/session.h"\n' >probe.cpp
grep -Eq "$screen_headers" probe.cpp || fail "the pattern misses an include of forms/"

finish
