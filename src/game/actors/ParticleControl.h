#pragma once
/*
 * Starting and stopping the game's particle effects. Starting an effect
 * that is not already running switches it on and kills every live particle,
 * so a fresh emission (or, with loop off, a fresh burst) begins.
 */
class ParticleSystem;

// Null-safe: a missing particle system only skips the effect.
void StartParticles(ParticleSystem* particles);
void SetParticlesLoop(ParticleSystem* particles, bool loop);
