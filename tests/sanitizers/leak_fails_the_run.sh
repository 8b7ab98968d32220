#!/usr/bin/env bash
# The leak check of the sanitized game's orderly exit is not blinded by its
# suppressions: a leak from a module they do not name (here a library
# preloaded into the game, which leaks at start-up) fails the run and is
# reported, while the same run without it exits 0.
#
#   ROVLET_BIN=build-asan/rovlet SOURCE_ASSETS=assets bash leak_fails_the_run.sh
source "$(dirname "$0")/../e2e/lib.sh"

cat >"$WORK/leak.c" <<'C'
#include <stdlib.h>
void* volatile rovlet_test_leak;
__attribute__((constructor)) static void leak_at_start(void) {
    rovlet_test_leak = malloc(4321);
    rovlet_test_leak = 0;
}
C
"${CC:-cc}" -shared -fPIC -o "$WORK/libtestleak.so" "$WORK/leak.c" || fail "could not build the leaking library"

run_until_shutdown() {
  start_game
  wait_for_window
  wait_for_picture
  stop_game
}

run_until_shutdown
[ "$GAME_STATUS" -eq 0 ] || fail "the sanitized game's orderly exit failed (exit code $GAME_STATUS)"
grep -q "LeakSanitizer" "$WORK/game.log" && fail "the orderly exit reported a leak"

export LD_PRELOAD="$WORK/libtestleak.so"
run_until_shutdown
unset LD_PRELOAD
[ "$GAME_STATUS" -ne 0 ] || fail "a leak did not fail the run"
grep -q "4321 byte(s) in 1 object(s)" "$WORK/game.log" || fail "the leak was not reported"
echo "PASS (a clean exit is 0, a leak exits $GAME_STATUS)"
