"""Sandbox: a walled test yard with crates, a ramp, a kamikaze and two
kinds of turret; reached from the editor (File > Change Level)."""

import rigs
from components import collider, material, model, particles, rigid_body, sound
from rovlevel import Level, Obj, vec, vec2

DESCRIPTION = "Test level for level changes"


def build():
    level = Level("Sandbox", DESCRIPTION, clear_color=(0.45, 0.6, 0.85))
    o = Obj('Sun', pos=(10.0, 60.0, 20.0), quat=(-0.5208631612480551, -0.18230210643681927, 0.0, 0.8339469463001715))
    o.add('Light', {'mActive': True,
         'mAmbient': {'x': 0.3, 'y': 0.3, 'z': 0.35},
         'mConstantAtt': 0.0,
         'mDiffuse': {'x': 0.9, 'y': 0.85, 'z': 0.75},
         'mFalloff': 0.6,
         'mFirstLight': True,
         'mInnerCone': 0.2,
         'mLighType': 1,
         'mLinearAtt': 0.0,
         'mOutterCone': 0.5,
         'mQuadtraticAtt': 0.0,
         'mSpecular': {'x': 1.0, 'y': 1.0, 'z': 1.0}})
    level.add(o)
    o = Obj('Floor', pos=(0.0, -0.5, 0.0), scale=(160.0, 1.0, 160.0), tags=['Floor'])
    o.add('Collider', collider(3))
    o.add('Material', material((0.45, 0.6, 0.4)))
    o.add('ModelRenderer', model())
    level.add(o)
    # A checkerboard of darker tiles on the yard.
    for i in range(-3, 4):
        for j in range(-3, 4):
            if (i + j) % 2 != 0:
                continue
            o = Obj('Tile', pos=(16.0 * i, 0.01, 16.0 * j), scale=(8.0, 0.02, 8.0))
            o.add('Material', material((0.3, 0.42, 0.28)))
            o.add('ModelRenderer', model())
            level.add(o)
    o = Obj('WallNorth', pos=(0.0, 3.0, -80.0), scale=(160.0, 6.0, 1.0))
    o.add('Collider', collider(8))
    o.add('Material', material((0.6, 0.55, 0.5)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('WallSouth', pos=(0.0, 3.0, 80.0), scale=(160.0, 6.0, 1.0))
    o.add('Collider', collider(8))
    o.add('Material', material((0.6, 0.55, 0.5)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('WallEast', pos=(80.0, 3.0, 0.0), scale=(1.0, 6.0, 160.0))
    o.add('Collider', collider(8))
    o.add('Material', material((0.6, 0.55, 0.5)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('WallWest', pos=(-80.0, 3.0, 0.0), scale=(1.0, 6.0, 160.0))
    o.add('Collider', collider(8))
    o.add('Material', material((0.6, 0.55, 0.5)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate0', pos=(-12.0, 1.5, -18.0), scale=(3.0, 3.0, 3.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.85, 0.15, 0.1)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate1', pos=(10.0, 2.0, -25.0), scale=(4.0, 4.0, 4.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.15, 0.3, 0.9)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate2', pos=(25.0, 1.25, 5.0), scale=(2.5, 2.5, 2.5))
    o.add('Collider', collider(3))
    o.add('Material', material((0.9, 0.75, 0.2)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate3', pos=(-25.0, 2.5, 10.0), scale=(5.0, 5.0, 5.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.6, 0.2, 0.8)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate4', pos=(0.0, 3.0, -45.0), scale=(6.0, 6.0, 6.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.2, 0.8, 0.8)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate5', pos=(18.0, 1.5, 30.0), scale=(3.0, 3.0, 3.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.85, 0.15, 0.1)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Crate6', pos=(-15.0, 2.0, 35.0), scale=(4.0, 4.0, 4.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.15, 0.3, 0.9)))
    o.add('ModelRenderer', model())
    level.add(o)
    o = Obj('Ramp', pos=(-35.0, 0.5, -20.0), scale=(8.0, 1.0, 12.0))
    o.add('Collider', collider(3))
    o.add('Material', material((0.7, 0.5, 0.3)))
    o.add('ModelRenderer', model())
    level.add(o)
    rigs.vehicle(level, 0.0, 0.0, 10.0)
    level.use_archetype("TurretBullet")
    # Enemies here may be ticked to drop a screw from the inspector.
    level.use_archetype("DroppedCollectible")
    level.use_model("Models/Screw.fbx")
    level.use_sound("TurretShoot.wav")
    o = Obj('Kamikaze', pos=(-22.0, 0.6, -10.0), scale=(1.5, 1.5, 1.5))
    o.add('Collider', collider(5, shape=2))
    o.add('Kamikaze', {'mBounceForce': 900.0,
         'mCurrentTime': 0.0,
         'mCurrentTimeExplode': 0.0,
         'mDropsScrew': False,
         'mGetOutFloorForce': 1200.0,
         'mMaxHeight': 6.0,
         'mMaxLife': 100.0,
         'mMaxTimeToLive': 6.0,
         'mMinDistance': 4.0,
         'mTarget->mName': 'Durvo',
         'mVelocityChasing': 3.0,
         'mVelocityPath': 15.0,
         'radiusPath': 5.0,
         'triggerPoint': {'x': -22.0, 'y': 0.6, 'z': -10.0},
         'triggerRadiusPoint': 9.0})
    o.add('Material', material((0.9, 0.1, 0.1), shininess=32.0))
    o.add('ModelRenderer', model('Sphere', visible=False))
    o.add('Path3D', {'PathsPoint': [{'mName': 'Point0',
                         'mPoint': {'x': -22.0, 'y': 0.6, 'z': -10.0},
                         'mTime': 0.0,
                         'mType': 0},
                        {'mName': 'Point1',
                         'mPoint': {'x': -14.0, 'y': 0.6, 'z': -10.0},
                         'mTime': 2.0,
                         'mType': 0},
                        {'mName': 'Point2',
                         'mPoint': {'x': -14.0, 'y': 0.6, 'z': -2.0},
                         'mTime': 4.0,
                         'mType': 0},
                        {'mName': 'Point3',
                         'mPoint': {'x': -22.0, 'y': 0.6, 'z': -2.0},
                         'mTime': 6.0,
                         'mType': 0},
                        {'mName': 'Point4',
                         'mPoint': {'x': -22.0, 'y': 0.6, 'z': -10.0},
                         'mTime': 8.0,
                         'mType': 0}],
         'PathsSegment': [{'index': [0, 1, 2, 3, 4],
                           'mEnum': 0,
                           'mName': 'Segment0',
                           'mSegmentIndex': 0,
                           'mSegmentPointsIndexSize': 5,
                           'mSegmentTime': 8.0,
                           'mSegmentTimeStarts': 0.0}],
         'mChangeOrientation': False,
         'mPathDirection': True,
         'mPathSegmentsSize': 1,
         'mPointNumber': 5,
         'mPointsSize': 5,
         'mSegmentNumber': 1})
    o.add('RigidBody', rigid_body(inv_mass=1.0, gravity=20.0, drag=1.0, restitution=1.0, state=2))
    o_0 = Obj('KamikazeTrail', pos=(0.0, 0.0, 0.0))
    o_0.add('ParticleSystem', particles(mAreaRadius=0.8, mDiffuseEndMax=vec(0.3, 0.2, 0.1), mDiffuseEndMin=vec(0.3, 0.2, 0.1), mDiffuseMax=vec(0.5, 0.35, 0.2), mDiffuseMin=vec(0.5, 0.35, 0.2), mLoop=True, mMaxLifeTime=0.25, mMaxScale=vec(0.35, 0.35, 0.35), mMaxVelocity=0.02, mMinLifeTime=0.1, mMinScale=vec(0.2, 0.2, 0.2), mMinVelocity=0.0))
    o.child(o_0)
    o_1 = Obj('DeathParticles', pos=(0.0, 0.0, 0.0))
    o_1.add('ParticleSystem', particles(mActive=False, mDiffuseEndMax=vec(0.5, 0.0, 0.0), mDiffuseEndMin=vec(0.5, 0.0, 0.0), mDiffuseMax=vec(1.0, 0.5, 0.1), mDiffuseMin=vec(1.0, 0.5, 0.1), mMaxLifeTime=0.7, mMaxSpawnTime=0.0, mMaxVelocity=0.4, mMinVelocity=0.08, mNumberParticlesTotal=120, mVerticalAngle=vec2(0.0, 180.0)))
    o.child(o_1)
    o_2 = Obj('KamikazeMoveSound', pos=(0.0, 0.0, 0.0))
    o_2.add('SoundSource', sound('Motor', source_type=0, volume=0.3, loops=-1))
    o.child(o_2)
    o_3 = Obj('KamikazeExplosionSound', pos=(0.0, 0.0, 0.0))
    o_3.add('SoundSource', sound('Explosion', source_type=0))
    o.child(o_3)
    o_4 = Obj('KamikazeAppearSound', pos=(0.0, 0.0, 0.0))
    o_4.add('SoundSource', sound('MineThrow', source_type=0))
    o.child(o_4)
    level.add(o)
    o = Obj('TurretBase', pos=(20.0, 0.75, -20.0))
    o.add('Material', material((0.3, 0.3, 0.35), shininess=32.0))
    o.add('ModelRenderer', model())
    o.add('TurretBody', {})
    o_0 = Obj('Turret', pos=(0.0, 1.2, 0.0), scale=(1.6, 1.2, 1.6))
    o_0.add('Collider', collider(5, scale=(2.0, 1.5, 2.0)))
    o_0.add('Material', material((0.8, 0.55, 0.1), shininess=32.0))
    o_0.add('ModelRenderer', model('Sphere'))
    o_0.add('Turret', {'mAngleLimit': 35.0,
         'mAttackTime': 1.2,
         'mBulletLifeTime': 3.0,
         'mBulletSpeed': 25.0,
         'mDistance2Attack': 30.0,
         'mDropsScrew': False,
         'mHomingBullets': False,
         'mMaxLife': 100.0,
         'mPatrolAngleLimit': 140.0,
         'mPatrolInCircle': False,
         'mPatrolSpeed': 40.0,
         'mTargetTime': 2.0})
    o_0_0 = Obj('TurretGun', pos=(0.0, 0.1, 0.8), scale=(0.25, 0.25, 1.0))
    o_0_0.add('Material', material((0.2, 0.2, 0.2), shininess=32.0))
    o_0_0.add('ModelRenderer', model())
    o_0_0_0 = Obj('TurretMuzzle', pos=(0.0, 0.0, 0.8))
    o_0_0.child(o_0_0_0)
    o_0.child(o_0_0)
    o_0_1 = Obj('TurretShootSound', pos=(0.0, 0.0, 0.0))
    o_0_1.add('SoundSource', sound('TurretShoot', source_type=0))
    o_0.child(o_0_1)
    o.child(o_0)
    o_1 = Obj('TurretDeathParticles', pos=(0.0, 1.5, 0.0))
    o_1.add('ParticleSystem', particles(mActive=False, mDiffuseEndMax=vec(0.4, 0.0, 0.0), mDiffuseEndMin=vec(0.4, 0.0, 0.0), mDiffuseMax=vec(1.0, 0.5, 0.1), mDiffuseMin=vec(1.0, 0.5, 0.1), mLoop=True, mMaxLifeTime=0.7, mMaxSpawnTime=0.0, mMaxVelocity=0.35, mMinVelocity=0.08, mNumberParticlesTotal=150, mVerticalAngle=vec2(0.0, 180.0)))
    o.child(o_1)
    o_2 = Obj('TurretExplosionSound', pos=(0.0, 0.0, 0.0))
    o_2.add('SoundSource', sound('Explosion', source_type=0))
    o.child(o_2)
    level.add(o)
    o = Obj('FlyingTurret', pos=(-6.0, 1.5, -32.0), scale=(1.5, 1.5, 1.5))
    o.add('Collider', collider(5, shape=2, ghost=True, scale=(1.2, 1.2, 1.2)))
    o.add('FlyingTurret', {'mChasePlayer': {'mRadius': 12.0}, 'mDropsScrew': False, 'mHeight': 6.0})
    o.add('Material', material((0.2, 0.4, 0.9), shininess=32.0))
    o.add('ModelRenderer', model('Sphere'))
    o.add('RigidBody', rigid_body(inv_mass=1.0, gravity=0.0, drag=1.0, restitution=1.0, state=2))
    o_0 = Obj('Explosion', pos=(0.0, 0.0, 0.0))
    o_0.add('ParticleSystem', particles(mActive=False, mDiffuseEndMax=vec(0.5, 0.1, 0.0), mDiffuseEndMin=vec(0.5, 0.1, 0.0), mDiffuseMax=vec(1.0, 0.6, 0.2), mDiffuseMin=vec(1.0, 0.6, 0.2), mLoop=True, mMaxLifeTime=0.7, mMaxSpawnTime=0.0, mMaxVelocity=0.35, mMinVelocity=0.08, mNumberParticlesTotal=150, mVerticalAngle=vec2(0.0, 180.0)))
    o.child(o_0)
    o_1 = Obj('TurretCannon', pos=(0.0, 0.0, 0.7), scale=(0.2, 0.2, 0.6))
    o_1.add('Material', material((0.15, 0.15, 0.2), shininess=32.0))
    o_1.add('ModelRenderer', model())
    o.child(o_1)
    o_2 = Obj('Helmet', pos=(0.0, 0.55, 0.0), scale=(0.8, 0.3, 0.8))
    o_2.add('Material', material((0.7, 0.7, 0.75), shininess=32.0))
    o_2.add('ModelRenderer', model('Sphere'))
    o_2_0 = Obj('Helix', pos=(0.0, 1.2, 0.0), scale=(3.0, 0.2, 0.3))
    o_2_0.add('Material', material((0.1, 0.1, 0.1), shininess=32.0))
    o_2_0.add('ModelRenderer', model())
    o_2.child(o_2_0)
    o.child(o_2)
    o_3 = Obj('FlyingActivator', pos=(0.0, 0.0, 7.0))
    o_3.add('Collider', collider(10, scale=(12.0, 4.0, 12.0)))
    o_3.add('FlyingEnemyActivator', {})
    o.child(o_3)
    level.add(o)
    return level
