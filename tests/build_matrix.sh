#!/usr/bin/env bash
# The builds a packager would try: each configures the source afresh, builds the program alone
# (warnings are shown, not errors) and runs it. The configurations:
#   plain       cmake with nothing set
#   release     CMAKE_BUILD_TYPE=Release (-O3)
#   minsizerel  CMAKE_BUILD_TYPE=MinSizeRel (-Os)
#   debian      Debian's hardening flags (dpkg-buildflags with hardening=+all) and no build type
#   clang       clang++ at Release
# Usage: tests/build_matrix.sh [CONFIGURATION...]   (all of them by default)
# The builds go under $ORVEX_MATRIX_DIR (default build-matrix/ in the source); a ccache named by
# CMAKE_CXX_COMPILER_LAUNCHER in the environment is used as CMake uses it.
set -u
SRC=$(cd "$(dirname "$0")/.." && pwd)
OUT=${ORVEX_MATRIX_DIR:-$SRC/build-matrix}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
CONFIGS=("$@")
[ ${#CONFIGS[@]} -gt 0 ] || CONFIGS=(plain release minsizerel debian clang)
FAILS=0
fail() { echo "FAIL (build matrix, $1): $2" >&2; FAILS=$((FAILS + 1)); }

ROWS=$(mktemp)
trap 'rm -f "$ROWS"; rm -rf "$OUT/returns"' EXIT
# Single, wages 30,000: taxable income 30,000 - 3,600 - 2,300 = 24,100; the table's line for
# 24,100-24,150 is worked at 24,125: 3,217.50 + 28% of 2,675 = 3,966.50, so 3,967.
# Joint, wages 25,000 and 15,000 and 2 children under 13 with 3,000 of child care: taxable income
# 40,000 - 6,000 - 4 x 2,300 = 24,800, tax 3,724 (15% of 24,825); child care credit 20% of 3,000
# (the rate falls to 20% at AGI over 28,000), 600; fiitax 3,124.
printf 'taxsimid,year,mstat,depx,age1,age2,pwages,swages,childcare\n1,1992,1,0,0,0,30000,0,0\n2,1992,2,2,4,6,25000,15000,3000\n' >"$ROWS"

first_output=""
for config in "${CONFIGS[@]}"; do
  dir=$OUT/$config
  args=()
  env_cmd=(env)
  case "$config" in
    plain) ;;
    release) args=(-DCMAKE_BUILD_TYPE=Release -DORVEX_TESTS=OFF) ;;
    minsizerel) args=(-DCMAKE_BUILD_TYPE=MinSizeRel -DORVEX_TESTS=OFF) ;;
    debian)
      command -v dpkg-buildflags >/dev/null || { fail "$config" "dpkg-buildflags is missing"; continue; }
      export DEB_BUILD_MAINT_OPTIONS=hardening=+all
      env_cmd=(env "CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
               "LDFLAGS=$(dpkg-buildflags --get LDFLAGS)")
      unset DEB_BUILD_MAINT_OPTIONS
      args=(-DCMAKE_BUILD_TYPE=None -DORVEX_TESTS=OFF)
      ;;
    clang)
      command -v clang++ >/dev/null || { fail "$config" "clang++ is missing"; continue; }
      env_cmd=(env CXX=clang++)
      args=(-DCMAKE_BUILD_TYPE=Release -DORVEX_TESTS=OFF)
      ;;
    *) fail "$config" "no such configuration"; continue ;;
  esac
  rm -rf "$dir"
  log=$OUT/$config.log
  mkdir -p "$OUT"
  if ! "${env_cmd[@]}" cmake -S "$SRC" -B "$dir" "${args[@]}" >"$log" 2>&1; then
    fail "$config" "cmake could not configure (see $log)"
    continue
  fi
  if ! cmake --build "$dir" -j "$JOBS" --target orvex >>"$log" 2>&1; then
    tail -n 30 "$log" >&2
    fail "$config" "the build failed (see $log)"
    continue
  fi
  orvex=$dir/orvex
  case "$("$orvex" --version 2>&1)" in "orvex "[0-9]*) ;; *) fail "$config" "--version does not answer" ;; esac
  rm -rf "$OUT/returns" && mkdir -p "$OUT/returns"
  output=$("$orvex" --batch --save-returns "$OUT/returns" "$ROWS" 2>&1)
  status=$?
  [ "$status" = 0 ] || fail "$config" "--batch ended with status $status: $output"
  fiitax=$(printf '%s\n' "$output" | awk -F, 'NR > 1 { printf "%s ", $4 + 0 }')
  [ "$fiitax" = "3967 3124 " ] || fail "$config" "fiitax $fiitax where 3967 and 3124 are right"
  "$orvex" --report "$OUT/returns/2.tax" | grep -q "3,124\|3124" ||
    fail "$config" "--report of the saved return does not show the tax 3,124"
  # Every configuration computes the same figures.
  if [ -z "$first_output" ]; then
    first_output=$output
  elif [ "$output" != "$first_output" ]; then
    fail "$config" "--batch output differs from ${CONFIGS[0]}'s: $output"
  fi
  echo "build matrix: $config built and ran"
done
[ "$FAILS" = 0 ] && echo "build matrix: ${CONFIGS[*]}: all built and ran"
exit $((FAILS > 0))
