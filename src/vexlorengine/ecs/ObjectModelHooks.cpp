/*
 * Holds the single hook table, built on the first Get.
 */
#include "vexlorengine/ecs/ObjectModelHooks.h"

ObjectModelHooks& ObjectModelHooks::Get() {
    static ObjectModelHooks hooks;
    return hooks;
}
