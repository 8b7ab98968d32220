#pragma once
/*
 * Starting a letterbox bar's slide for a prop's cinematic: the bar's
 * BlackBar slides it in (show) or back to where it was loaded. A bar
 * without a BlackBar, or no bar, stays where it is.
 */
class GameObject;

namespace LetterboxBar {

void Slide(GameObject* bar, bool show);

}  // namespace LetterboxBar
