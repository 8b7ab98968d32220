/*
 * Halves an enemy's life from full in one blast, using the enemy's own mBlastHit to ignore
 * repeated contacts until a contact with the disarmed range clears it.
 */
#include "game/actors/MineEnemyDmg.h"

#include "game/actors/Enemy.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

void MineEnemyDmg::OnCollisionStay(Collider* other) {
    if (!other || !other->mOwner) return;
    Enemy* enemy = other->mOwner->GetDerivedComponent<Enemy>();
    if (mEnabled && mArmed) {
        if (!enemy || enemy->mBlastHit) return;
        enemy->StartHitPulse();
        enemy->mLife -= 0.5f * enemy->mMaxLife;
        // Called after the subtraction, because a handler such as Turret's decides from the
        // reduced mLife.
        enemy->OnDamaged();
        enemy->mBlastHit = true;
    } else if (enemy) {
        // A disarmed range readies the enemy for the next blast.
        enemy->mBlastHit = false;
    }
}
