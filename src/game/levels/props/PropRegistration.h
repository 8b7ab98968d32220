#pragma once
// The level props: buttons, wires, doors, cranes, moving blocks, hammers, floors, tapes.
void RegisterPropComponents();
