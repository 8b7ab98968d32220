#pragma once
// The TV world: portals, the objects of each world, the basket ball and fireworks.
void RegisterTvWorldComponents();
