#!/usr/bin/env bash
# The sanitizer half of the test suite, called by scripts/run-tests.sh:
#
#   run-sanitizers.sh build   configures and builds, side by side, build-asan
#                             (the unit tests under AddressSanitizer and
#                             UndefinedBehaviorSanitizer) and build-fuzz (the
#                             libFuzzer targets of tests/fuzz), both with clang
#   run-sanitizers.sh test    runs, side by side, the unit tests of build-asan
#                             followed by the sanitized game's own runs (a
#                             few end-to-end tests through its modes, saves,
#                             level changes and orderly exits, where any
#                             report or leak fails), and each fuzz target for
#                             its short fixed number of runs; GL tests and
#                             the game's runs need DISPLAY
#
# Exits non-zero when a build or a test fails; the log of each half is
# printed.
set -euo pipefail
cd "$(dirname "$0")/.."

step="${1:?usage: run-sanitizers.sh build|test}"
cpus=$(nproc)

# Sanitized compiles and links are large: at most one job per 1.5 GiB of
# available memory over both trees, and the processors shared between them.
available_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
by_memory=$(( available_kib / (3 * 524288) ))
total=$(( cpus < by_memory ? cpus : by_memory ))
[ "$total" -ge 2 ] || total=2
# The unit-test tree is the larger of the two: it gets three jobs in five.
asan_jobs=$(( (total * 3 + 2) / 5 ))
fuzz_jobs=$(( total - asan_jobs ))
[ "$fuzz_jobs" -ge 1 ] || fuzz_jobs=1
per_tree=$(( (total + 1) / 2 ))
# Line tables are all a sanitizer report needs; full debug information and
# -O2 only make the two trees slower to build.
flags="-O1 -gline-tables-only -DNDEBUG"

export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"

# Runs "$@" with its output in $log; sets the pid in $! for wait.
in_background() {
  local log="$1"; shift
  ("$@") >"$log" 2>&1 &
}

# Waits for two background halves, prints both logs, fails if either failed.
finish() {
  local first_pid="$1" first_log="$2" second_pid="$3" second_log="$4" status=0
  wait "$first_pid" || status=1
  local first_status=$status
  wait "$second_pid" || status=1
  echo "===== $first_log"; cat "$first_log"
  echo "===== $second_log"; cat "$second_log"
  if [ $first_status -ne 0 ]; then echo "FAILED: $first_log"; fi
  if [ $status -ne 0 ] && [ $first_status -eq 0 ]; then echo "FAILED: $second_log"; fi
  return $status
}

build_asan() {
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
    -DROVLET_BUILD_TESTS=ON -DROVLET_BUILD_BENCH=OFF -DROVLET_SANITIZE=ON
  cmake --build build-asan -j"$asan_jobs"
}

build_fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
    -DROVLET_BUILD_TESTS=OFF -DROVLET_BUILD_BENCH=OFF -DROVLET_BUILD_FUZZ=ON
  cmake --build build-fuzz -j"$fuzz_jobs"
}

# The sanitized game's own runs: start-up and shutdown, the editor's modes
# and saves, a restart, the menu into a level, a kill after a new game.
program_runs='^e2e\.(startup_and_shutdown|editor_camera_everywhere|level_edit_play_save|hostile_save|restart_level|overlay_chord_in_edit|levels_menu_to_level|killed_run_keeps_progress)$'

# Over the shipped Menu level this picture test ends, after it passed, in a
# crash of LeakSanitizer's own thread tracer at exit (it reads a stale dynamic
# TLS entry left by a driver module: "Tracer caught signal 11"). It runs with
# the leak check off and the address and UB checks on.
no_leak_check='^RenderComponentsFrameTest\.SkippingTheOutlinePassLeavesThePictureAsItWas$'

test_asan() {
  local status=0
  ctest --test-dir build-asan -L unit -E "$no_leak_check" --output-on-failure -j"$per_tree" --timeout 300 || status=1
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --test-dir build-asan -R "$no_leak_check" --output-on-failure \
    --timeout 300 || status=1
  ctest --test-dir build-asan -R "$program_runs" --output-on-failure -j"$per_tree" --timeout 300 || status=1
  local leak_check=0
  ROVLET_BIN="$PWD/build-asan/rovlet" SOURCE_ASSETS="$PWD/assets" bash tests/sanitizers/leak_fails_the_run.sh ||
    leak_check=$?
  # 77: skipped without an X server, as the end-to-end tests are.
  if [ $leak_check -ne 0 ] && [ $leak_check -ne 77 ]; then status=1; fi
  return $status
}

test_fuzz() {
  ctest --test-dir build-fuzz -L fuzz --output-on-failure -j"$per_tree" --timeout 600
}

mkdir -p build-logs
case "$step" in
  build)
    in_background build-logs/asan-build.log build_asan; asan=$!
    in_background build-logs/fuzz-build.log build_fuzz; fuzz=$!
    finish "$asan" build-logs/asan-build.log "$fuzz" build-logs/fuzz-build.log
    ;;
  test)
    in_background build-logs/asan-tests.log test_asan; asan=$!
    in_background build-logs/fuzz-runs.log test_fuzz; fuzz=$!
    finish "$asan" build-logs/asan-tests.log "$fuzz" build-logs/fuzz-runs.log
    ;;
  *)
    echo "usage: run-sanitizers.sh build|test" >&2
    exit 2
    ;;
esac
