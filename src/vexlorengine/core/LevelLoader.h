#pragma once
/*
 * The level life: a level is an asset list, a level file and its settings.
 * LoadLevel loads the level named by GlobalSettings::mCurrentLevel,
 * UnloadLevel removes its objects and stops all sound (resources stay
 * loaded), SaveLevel writes the level file, every archetype, the asset list
 * and the collision groups back. Level changes run at the end of the
 * frame's settings update (GlobalSettings::Update).
 */
void LoadLevel();
void UnloadLevel();
void SaveLevel();
