#pragma once
/*
 * Starting the particle systems of a prop's named descendants: a system
 * that is not running yet is switched on with its live particles killed,
 * so a fresh emission begins. Missing objects or systems are skipped.
 */
#include <string>

class GameObject;

namespace PropParticles {

void Start(const GameObject* owner, const std::string& name);
// One burst from the start: looping off, live particles killed, running.
void Burst(const GameObject* owner, const std::string& name);

}  // namespace PropParticles
