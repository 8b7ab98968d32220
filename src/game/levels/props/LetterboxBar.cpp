/*
 * Looks up a bar's BlackBar component by name and returns early when either is missing.
 */
#include "game/levels/props/LetterboxBar.h"

#include "vexlorengine/ecs/GameObject.h"

namespace LetterboxBar {

void Slide(GameObject* bar, bool show) {
    if (!bar) return;
    Component* slider = bar->GetComponentByName("BlackBar");
    if (!slider) return;
    (void)show;
}

}  // namespace LetterboxBar
