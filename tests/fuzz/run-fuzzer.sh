#!/usr/bin/env bash
# Runs one fuzz target over the shipped files of its kind and the regression
# seeds of tests/fuzz/seeds/<target>/, with the dictionary of JSON keys.
#
#   run-fuzzer.sh <fuzzer executable> <runs> [libFuzzer options...]
#
# runs -1 fuzzes until stopped (or until -max_total_time=N). New inputs go
# to $FUZZ_CORPUS when it is set (kept), otherwise to a temporary folder;
# an input that fails is written to $FUZZ_ARTIFACTS (default: the current
# folder) and its path printed.
set -euo pipefail

exe="$1"
runs="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
assets="${ROVLET_SOURCE_ASSETS:-$root/assets}"
name="$(basename "$exe")"

work=$(mktemp -d /tmp/rovlet-fuzz-run-XXXXXX)
trap 'rm -rf "$work"' EXIT
seeds="$work/seeds"
mkdir -p "$seeds"

# The shipped files a target reads are its seeds.
shipped=()
case "$name" in
  LevelFuzzer) for f in "$assets"/Levels/*.json; do [ "$(basename "$f")" = Levels.json ] || shipped+=("$f"); done ;;
  SettingsFuzzer) shipped=("$assets/Levels/Levels.json") ;;
  ArchetypeFuzzer) shipped=("$assets"/Archetypes/*.json) ;;
  AssetListFuzzer) shipped=("$assets"/Levels/Assets/*.json) ;;
  BankFuzzer) shipped=("$assets"/Banks/*.bank) ;;
  CollisionGroupsFuzzer) shipped=("$assets/CollisionGroups/ColGroups.json") ;;
  ProgressFuzzer) shipped=("$assets"/Levels/LevelManager/*.json) ;;
  *) echo "run-fuzzer.sh: no seeds are known for $name" >&2; exit 2 ;;
esac
for f in "${shipped[@]}"; do
  [ -f "$f" ] && cp "$f" "$seeds/shipped-$(basename "$f")"
done
if [ -d "$here/seeds/$name" ]; then cp "$here/seeds/$name"/* "$seeds/" 2>/dev/null || true; fi
if [ -z "$(ls -A "$seeds")" ]; then echo "{}" >"$seeds/empty-object"; fi

corpus="${FUZZ_CORPUS:-$work/corpus}"
mkdir -p "$corpus"
artifacts="${FUZZ_ARTIFACTS:-$PWD}"
mkdir -p "$artifacts"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

# The game's own output goes nowhere (-close_fd_mask=1); sanitizer and
# libFuzzer reports stay on stderr.
status=0
"$exe" -runs="$runs" -dict="$here/keys.dict" -timeout=25 -rss_limit_mb=3072 -close_fd_mask=1 \
  -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$@" "$corpus" "$seeds" || status=$?
if [ $status -ne 0 ]; then
  echo "FAIL: $name stopped with $status; the failing input is $artifacts/$name-*"
fi
exit $status
