/*
 * Restarts a named descendant's particle system, either only when it is idle (Start) or in any
 * case and without looping (Burst).
 */
#include "game/levels/props/PropParticles.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/graphics/ParticleSystem.h"

namespace PropParticles {

void Start(const GameObject* owner, const std::string& name) {
    ParticleSystem* particles = FindChildComponent<ParticleSystem>(owner, name);
    // A running system is left alone, so calls repeated every frame do not kill its particles.
    if (!particles || particles->mActive) return;
    particles->mActive = true;
    particles->mEnabled = true;
    particles->KillAllParticles();
}

void Burst(const GameObject* owner, const std::string& name) {
    ParticleSystem* particles = FindChildComponent<ParticleSystem>(owner, name);
    if (!particles) return;
    particles->mLoop = false;
    particles->KillAllParticles();
    particles->mActive = true;
    particles->mEnabled = true;
}

}  // namespace PropParticles
