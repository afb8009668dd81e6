#!/usr/bin/env bash
# Where the batch's returns are saved: only inside the --save-returns folder, whatever stands
# under a return's name there; each refusal says what is there or why the save failed. And a
# return file's name as long as the file system takes can be saved.
NAME=save_returns
source "$(dirname "$0")/cli_lib.bash"

printf 'taxsimid,year,mstat,pwages\n1,1992,1,30010\n2,1992,1,100\n' >in.csv

# Runs as a user without the right to ignore file permissions, even as root.
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search "$@"
  else
    "$@"
  fi
}

# case: what to put at saved/2.tax | options | status | stderr after "orvex: " and before
# "; stopped" | what saved/ holds afterwards
while IFS='|' read -r setup options status message holds; do
  rm -rf saved elsewhere
  mkdir saved elsewhere
  eval "$setup"
  as_user "$ORVEX" --batch --save-returns saved $options in.csv >out.txt 2>err.txt
  got=$?
  what="$setup $options"
  [ "$got" = "$status" ] || fail "$what: status $got, expected $status"
  [ "$(cat err.txt)" = "${message:+orvex: $message; stopped}" ] ||
    fail "$what: stderr: $(cat err.txt)"
  [ "$(ls -A saved | tr '\n' ' ')" = "$holds" ] || fail "$what: saved/ holds $(ls -A saved)"
  # Nothing is ever written outside the folder, through a link or otherwise.
  [ -z "$(ls -A elsewhere)" ] || fail "$what: written outside the folder: $(ls -A elsewhere)"
  [ -z "$(ls -A . | grep -v -e '^in.csv$' -e '^out.txt$' -e '^err.txt$' -e '^saved$' \
    -e '^elsewhere$')" ] || fail "$what: written beside the folder: $(ls -A .)"
  [ ! -f saved/1.tax ] || [ "$(stat -c %s saved/1.tax)" = 2915 ] || fail "$what: 1.tax not whole"
done <<'EOF'
true||0||1.tax 2.tax 
ln -s ../elsewhere/planted.tax saved/2.tax||1|saved/2.tax: cannot save the return of line 3: a symbolic link of that name is there|1.tax 2.tax 
ln -s ../elsewhere/planted.tax saved/2.tax|--replace-returns|1|saved/2.tax: cannot save the return of line 3: a symbolic link of that name is there|1.tax 2.tax 
ln -s 1.tax saved/2.tax||1|saved/2.tax: cannot save the return of line 3: a symbolic link of that name is there|1.tax 2.tax 
mkdir saved/2.tax||1|saved/2.tax: cannot save the return of line 3: a directory of that name is there|1.tax 2.tax 
mkdir saved/2.tax|--replace-returns|1|saved/2.tax: cannot save the return of line 3: a directory of that name is there|1.tax 2.tax 
mkfifo saved/2.tax||1|saved/2.tax: cannot save the return of line 3: a named pipe (FIFO) of that name is there|1.tax 2.tax 
mkfifo saved/2.tax|--replace-returns|1|saved/2.tax: cannot save the return of line 3: a named pipe (FIFO) of that name is there|1.tax 2.tax 
printf keep >saved/2.tax||1|saved/2.tax: cannot save the return of line 3: a file of that name is there (--replace-returns replaces it)|1.tax 2.tax 
printf keep >saved/2.tax|--replace-returns|0||1.tax 2.tax 
printf keep >saved/2.tax; chmod 444 saved/2.tax|--replace-returns|1|saved/2.tax: cannot save the return of line 3: Permission denied|1.tax 2.tax 
chmod 555 saved||1|saved/1.tax: cannot save the return of line 2: Permission denied|
EOF
# The refused entries are as they were.
rm -rf saved elsewhere && mkdir saved elsewhere
ln -s ../elsewhere/planted.tax saved/2.tax
"$ORVEX" --batch --save-returns saved --replace-returns in.csv >/dev/null 2>&1
[ "$(readlink saved/2.tax)" = ../elsewhere/planted.tax ] || fail "the link was changed"

# A return file's name of 255 bytes is saved; one of 256 is refused with the system's reason.
printf '{}' >in.json
for length in 250 255 256; do
  name=$(printf '%*s' $((length - 4)) '' | tr ' ' n).tax
  "$ORVEX" --import in.json "$name" 2>err.txt
  got=$?
  if [ "$length" -le 255 ]; then
    [ "$got" = 0 ] || fail "import to a $length-byte name: status $got: $(cat err.txt)"
    [ "$(stat -c %s "$name" 2>/dev/null)" = 2915 ] || fail "the $length-byte name holds no return"
    rm -f "$name"
  else
    [ "$got" = 1 ] || fail "import to a $length-byte name: status $got"
    [ "$(cat err.txt)" = "orvex: ${name:0:64}...: cannot be saved: File name too long" ] ||
      fail "import to a $length-byte name: $(cat err.txt)"
  fi
done
[ -z "$(ls -A | grep -v -e '^in' -e '^out.txt$' -e '^err.txt$' -e '^saved$' -e '^elsewhere$')" ] ||
  fail "left beside the returns: $(ls -A)"
finish
