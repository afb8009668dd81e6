# Hostile input to the command-line tools: sources that are no document (directories, devices,
# endless or oversized streams), bytes after the document, control bytes and escape sequences in
# names, options, TERM and document text, and very long values. Each gets exactly one line on
# standard error, with every outside byte shown escaped and a long value cut, and its status.
# Arguments: the orvex program, the build directory, the source directory.
NAME=hostile
source "$(dirname "$0")/cli_lib.bash"

# refused NAME STATUS MESSAGE ARGS...: orvex ARGS with standard input from $STDIN (default
# /dev/null) prints nothing, exactly MESSAGE on standard error, ends with STATUS and leaves no
# x.tax behind.
refused() {
  local name=$1 want_status=$2 want_err=$3
  shift 3
  "$ORVEX" "$@" <"${STDIN:-/dev/null}" >out.txt 2>err.txt
  local status=$?
  [ "$status" = "$want_status" ] || fail "$name: status $status, expected $want_status"
  [ "$(cat err.txt)" = "$want_err" ] || fail "$name: stderr $(cat -v err.txt), expected $want_err"
  [ "$(wc -l <err.txt)" = 1 ] || fail "$name: stderr is not one line"
  LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" err.txt &&
    fail "$name: a control byte reached stderr"
  [ -s out.txt ] && fail "$name: wrote to standard output: $(cat -v out.txt)"
  [ -e x.tax ] && fail "$name: x.tax was written" && rm -f x.tax
}

too_long="longer than 1048576 bytes, so not a return's JSON"
long=$(printf 'A%.0s' $(seq 100000))
cut="$(printf 'A%.0s' $(seq 64))..."
mkdir dir
printf '{"f1040_wages": "1"} x' >after.json
printf '{"f1040_wages": "1"}{}' >two.json
printf '{"f1040_wages": "1"}\0{}' >nul.json
printf '{"\\u001b]0;owned\\u0007": "1"}' >escaped.json
printf '{"f1040_wages": "\033[2J"}' >raw.json
printf '{"%s": "1"}' "$long" >longkey.json
{ printf '{"f1040_wages": "'; head -c 10000000 /dev/zero | tr '\0' 7; printf '"}'; } >big.json

refused "a directory" 1 "orvex: dir: is a directory" --import dir x.tax
refused "/dev/zero" 1 "orvex: /dev/zero: $too_long" --import /dev/zero x.tax
refused "/dev/urandom" 1 "orvex: /dev/urandom: $too_long" --import /dev/urandom x.tax
STDIN=/dev/zero refused "endless standard input" 1 "orvex: standard input: $too_long" \
  --import - x.tax
refused "/dev/zero as a batch" 1 \
  "orvex: /dev/zero: line 1 goes on past 67108864 bytes; nothing after it is read" --batch /dev/zero
refused "a directory as a batch" 1 "orvex: dir: is a directory" --batch dir
refused "a device as a return file" 1 "orvex: /dev/zero: not a file that can be read" \
  --report /dev/zero
refused "a directory as a return file" 1 "orvex: dir: not a file that can be read" --export dir
refused "a 10 MB field" 1 "orvex: big.json: $too_long" --import big.json x.tax
refused "an empty source" 1 "orvex: /dev/null: parse error at line 1, column 1: syntax error \
while parsing value - unexpected end of input; expected '[', '{', or a literal" \
  --import /dev/null x.tax
refused "a file under a file" 1 "orvex: after.json/x: Not a directory" --import after.json/x x.tax
refused "bytes after the document" 1 "orvex: after.json: parse error at line 1, column 22: \
syntax error while parsing value - invalid literal; last read: '\"1\"} x'; expected end of input" \
  --import after.json x.tax
refused "a second document" 1 "orvex: two.json: parse error at line 1, column 21: syntax error \
while parsing value - unexpected '{'; expected end of input" --import two.json x.tax
refused "a NUL byte after the document" 1 \
  "orvex: nul.json: byte 21 is a NUL byte, which JSON text never holds" --import nul.json x.tax
refused "an escape sequence in a name" 1 \
  'orvex: escaped.json: "\e]0;owned\x07" is not the name of a slot of the return' \
  --import escaped.json x.tax
refused "a raw escape byte in a value" 1 "orvex: raw.json: parse error at line 1, column 18: \
syntax error while parsing value - invalid string: control character U+001B (ESC) must be \
escaped to \\\\u001B; last read: '\"<U+001B>'" --import raw.json x.tax
refused "a name of 100,000 characters" 1 \
  "orvex: longkey.json: \"$cut\" is not the name of a slot of the return" \
  --import longkey.json x.tax
refused "an escape sequence in a file name" 1 \
  'orvex: \e]2;x\x07.tax: No such file or directory' --report "$(printf '\033]2;x\007.tax')"
refused "an escape sequence in a batch file name" 1 \
  'orvex: \e[2J.csv: No such file or directory' --batch "$(printf '\033[2J.csv')"
refused "a file name of 100,000 characters" 1 "orvex: $cut: File name too long" --report "$long"
refused "an escape sequence in a tool's option" 2 \
  'orvex: unknown option --\e[2J (see orvex --help)' --report "--$(printf '\033[2J')"
refused "an escape sequence in an option" 2 \
  "orvex: unknown option '-\\e[2J\\r' (orvex --help lists the options)" "-$(printf '\033[2J\r')"
if [ "$(id -u)" != 0 ]; then
  printf '{}' >locked.json && chmod 000 locked.json
  refused "a file that cannot be read" 1 "orvex: locked.json: Permission denied" \
    --import locked.json x.tax
fi

# TERM holding an escape sequence, or very long, on a real terminal.
if command -v script >/dev/null; then
  for case in "$(printf '\033[2J\033]0;x\007')|\\e[2J\\e]0;x\\x07" "$long|$cut"; do
    term=${case%%|*}
    TERM=$term script -qec "'$ORVEX' 2>term.txt" /dev/null >/dev/null
    want="orvex: unknown terminal type '${case#*|}' (TERM)"
    [ "$(cat term.txt)" = "$want" ] || fail "TERM: $(cat -v term.txt), expected $want"
  done
fi

# A return file already in the --save-returns directory: the run stops at its row, the file
# stays as it was; --replace-returns replaces it.
mkdir saved
printf 'taxsimid,year,mstat,pwages\n5,1992,1,30010\n6,1992,1,100\n' >in.csv
printf 'keep' >saved/6.tax
"$ORVEX" --batch --save-returns saved in.csv >out.txt 2>err.txt
[ $? = 1 ] || fail "a batch onto an existing return did not end with status 1"
[ "$(cat err.txt)" = "orvex: saved/6.tax: cannot save the return of line 3: a file of that \
name is there (--replace-returns replaces it); stopped" ] || fail "existing return: $(cat err.txt)"
[ "$(cat saved/6.tax)" = keep ] || fail "the existing saved/6.tax was replaced"
[ "$(stat -c %s saved/5.tax)" = 2915 ] || fail "the row before it was not saved"
[ "$(ls saved)" = "$(printf '5.tax\n6.tax')" ] || fail "saved/ holds $(ls saved)"
"$ORVEX" --batch --save-returns saved --replace-returns in.csv >out.txt 2>err.txt ||
  fail "--replace-returns: status $?: $(cat err.txt)"
[ "$(stat -c %s saved/6.tax)" = 2915 ] || fail "--replace-returns did not replace saved/6.tax"

finish
