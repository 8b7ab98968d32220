/*
 * Runs the turret's end once, on entering the state. The body that moves and the explosion's
 * particles and sound belong to the parent object, so they are looked up there.
 */
#include "game/actors/DestroyTurret.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBody.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ParticleSystem.h"

void DestroyTurret::OnEnter() {
    GameObject* body = mTurret->mOwner->mParent;
    if (body) {
        // A turret placed without a moving body simply skips this.
        if (TurretBody* mover = body->GetComponent<TurretBody>()) mover->mMoving = false;
        if (ParticleSystem* particles = FindChildComponent<ParticleSystem>(body, "TurretDeathParticles")) {
            particles->mEnabled = true;
            particles->mActive = true;
        }
        if (SoundSource* sound = FindChildComponent<SoundSource>(body, "TurretExplosionSound")) {
            BaseAudioEngine* audio = BaseAudioEngine::Instance();
            // Stops a channel that is still playing before the explosion sound is started on it
            // again.
            if (audio->IsChannelPlaying(sound->mId)) audio->StopChannel(sound->mId);
            sound->PlaySound();
        }
    }
    // Comes after the effects and outside the parent check, so a turret without a parent dies too.
    mTurret->Die();
}
