#pragma once

// Per key, mouse button and controller button. Game code tests Pressed for
// one-shot actions and Held for continuous ones.
enum KeyState : int { Up = 0, Pressed = 1, Held = 2, Released = 3 };
