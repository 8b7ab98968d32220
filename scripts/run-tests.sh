#!/usr/bin/env bash
# Runs the whole test suite: installs the packages, builds, starts an X server
# of its own for the tests that drive the real window, runs ctest and stops
# the X server again. Then the same unit tests built with AddressSanitizer
# and UndefinedBehaviorSanitizer, and each fuzz target for a short fixed
# number of runs (scripts/run-sanitizers.sh, trees build-asan and
# build-fuzz). Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROVLET_BUILD_TESTS=ON
cmake --build build -j"$(nproc)"
echo "run-tests.sh: main tree built after ${SECONDS} s"
bash scripts/run-sanitizers.sh build
echo "run-tests.sh: sanitizer and fuzz trees built after ${SECONDS} s"

# The first free display from :90 on.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1920x1080x24 -nolisten tcp >/tmp/rovlet-xvfb.log 2>&1 &
xvfb_pid=$!
stop_xvfb() { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
trap stop_xvfb EXIT

for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done
export DISPLAY=":${display}"
export ALSOFT_DRIVERS=null

status=0
# A test that fails is run again, up to three times in all: the end-to-end
# runs play whole levels with real keys on a software renderer shared by
# several games at once, where a frame can take ten times its usual time.
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300 --repeat until-pass:3 || status=1
echo "run-tests.sh: main tests done after ${SECONDS} s"
bash scripts/run-sanitizers.sh test || status=1
echo "run-tests.sh: sanitizer tests and fuzz runs done after ${SECONDS} s"
exit $status
