/*
 * Holds the one shared set of menu hooks, built on first use.
 */
#include "game/levels/MenuHooks.h"

MenuHooks& MenuHooks::Get() {
    static MenuHooks sHooks;
    return sHooks;
}
