/*
 * Switches particle effects on and sets their looping; an effect already active is left
 * undisturbed, so StartParticles can be called every frame.
 */
#include "game/actors/ParticleControl.h"

#include "vexlorengine/graphics/ParticleSystem.h"

void StartParticles(ParticleSystem* particles) {
    if (!particles || particles->mActive) return;
    particles->mActive = true;
    particles->mEnabled = true;
    particles->KillAllParticles();
}

void SetParticlesLoop(ParticleSystem* particles, bool loop) {
    if (particles) particles->mLoop = loop;
}
