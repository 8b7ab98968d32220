"""The boss arena's pooled archetypes: "FlyingEnemy", the flying turret the
boss calls in, and "Explosion", one burst of the boss's death."""

import components as c
from rovlevel import Obj

GROUP_ENEMY = 5


def flying_enemy():
    o = Obj('FlyingEnemy', scale=(2.0, 2.0, 2.0), tags=['DontSerialize'])
    o.add('Collider', c.collider(GROUP_ENEMY, shape=c.SPHERE, ghost=True, scale=(1.2, 1.2, 1.2)))
    # It hovers about as far from the vehicle as the aim's cross lies ahead
    # of the cannon, and within the cannon's reach upward, where a shot
    # goes where the dot shows it.
    o.add('FlyingTurret', {'mChasePlayer': {'mRadius': 26.0}, 'mDropsScrew': False, 'mHeight': 12.0})
    o.add('Material', c.material((0.75, 0.2, 0.2), shininess=32.0))
    o.add('ModelRenderer', c.model('FlyingBody'))
    o.add('RigidBody', c.rigid_body(drag=1.0, gravity=0.0, state=2))
    o.child(Obj('Explosion')).add('ParticleSystem', c.particles(
        mActive=False, mLoop=True, mNumberParticlesTotal=150, mMaxSpawnTime=0.0, mMinVelocity=0.08,
        mMaxVelocity=0.35, mMaxLifeTime=0.7, mVerticalAngle={'x': 0.0, 'y': 180.0},
        mDiffuseMin={'x': 1.0, 'y': 0.6, 'z': 0.2}, mDiffuseMax={'x': 1.0, 'y': 0.6, 'z': 0.2},
        mDiffuseEndMin={'x': 0.5, 'y': 0.1, 'z': 0.0}, mDiffuseEndMax={'x': 0.5, 'y': 0.1, 'z': 0.0}))
    cannon = o.child(Obj('TurretCannon', pos=(0.0, 0.0, 0.7), scale=(0.2, 0.2, 0.6)))
    cannon.add('Material', c.material((0.15, 0.15, 0.2), shininess=32.0)).add('ModelRenderer', c.model('TurretBarrel'))
    helmet = o.child(Obj('Helmet', pos=(0.0, 0.55, 0.0), scale=(0.8, 0.3, 0.8)))
    helmet.add('Material', c.material((0.7, 0.7, 0.75), shininess=32.0)).add('ModelRenderer', c.model('Sphere'))
    # Two crossed blades (models of Models/generate/GenerateEnemyModels.cpp; the level lists them).
    helix = helmet.child(Obj('Helix', pos=(0.0, 1.2, 0.0), scale=(3.0, 0.8, 3.0)))
    helix.add('Material', c.material((0.1, 0.1, 0.1), shininess=32.0)).add('ModelRenderer', c.model('Rotor'))
    return o


def explosion():
    o = Obj('Explosion', scale=(6.0, 6.0, 6.0), tags=['DontSerialize'])
    o.add('FreeExplosion', None)
    o.add('Material', c.material((1.0, 0.55, 0.1), ambient=(0.8, 0.35, 0.05)))
    o.add('ModelRenderer', c.model('Sphere'))
    o.child(Obj('ExplosionSparks')).add('ParticleSystem', c.particles(
        mLoop=True, mNumberParticlesTotal=40, mAreaRadius=0.5, mMinVelocity=0.2, mMaxVelocity=0.6,
        mVerticalAngle={'x': 0.0, 'y': 180.0}, mMinScale={'x': 0.6, 'y': 0.6, 'z': 0.6},
        mMaxScale={'x': 1.2, 'y': 1.2, 'z': 1.2},
        mDiffuseMin={'x': 1.0, 'y': 0.8, 'z': 0.2}, mDiffuseMax={'x': 1.0, 'y': 0.4, 'z': 0.0},
        mDiffuseEndMin={'x': 0.3, 'y': 0.05, 'z': 0.0}, mDiffuseEndMax={'x': 0.2, 'y': 0.2, 'z': 0.2}))
    return o


def build():
    return [flying_enemy(), explosion()]
