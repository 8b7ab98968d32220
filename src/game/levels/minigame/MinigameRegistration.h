#pragma once
// The target-shooting minigame.
void RegisterMinigameComponents();
