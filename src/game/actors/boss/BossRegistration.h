#pragma once
// The final boss and its arena.
void RegisterBossComponents();
