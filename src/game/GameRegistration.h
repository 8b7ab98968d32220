#pragma once
// The game's side of the component registry: every game component class is
// registered here, after the engine's own classes.
void RegisterGameComponents();
