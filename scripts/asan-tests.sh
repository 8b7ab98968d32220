#!/usr/bin/env bash
# Builds the object-model and game test programs with AddressSanitizer in
# build-asan/ and runs the tests that change a level under running
# components (archetype updates and deletes in Play). A stale pointer left
# behind fails them with a heap-use-after-free report.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROVLET_BUILD_TESTS=ON -DROVLET_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address"
cmake --build build-asan -j"${JOBS:-4}" --target ecs_tests game_tests

export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
build-asan/tests/ecs_tests --gtest_filter='ObjectHandleTest.*:ArchetypeTest.*'
build-asan/tests/game_tests --gtest_filter='EditorChangesInPlayTest.*'
