"""Rigs that every game level repeats, with fixed id ranges so that their
ids never move when a level changes around them.

Id ranges: the vehicle 9000-9099. Further rigs (the HUD, the pause menu,
the level manager) take ranges of their own from 9100 on; a level's own
objects are numbered from 1.
"""

from rovlevel import Obj

VEHICLE_IDS = 9000


def vehicle(level, x=0.0, y=0.0, z=0.0):
    """The Durvo with its turret, cannon, sounds, trail and camera, placed at (x, y, z).

    Adds "Durvo" (tag "Player"), "DurvoCamera", the crosshair "Cross" and
    "DurvoParticle" to the level and returns the "Durvo" object."""
    for archetype in ("EditorCamera", "DurvoBullet", "Mine"):
        level.use_archetype(archetype)
    level.use_bank("Durvo.bank")
    for sound_file in ("BulletHit.wav", "Death.wav", "Explosion.wav", "MineThrow.wav", "Motor.wav"):
        level.use_sound(sound_file)
    durvo = Obj('Durvo', pos=(x + 0.0, y + 0.0, z + 0.0), tags=['Player'], id=VEHICLE_IDS + 0)
    durvo.add('Collider', {'Collider 0': {'Lvl': False,
                        'mColType': 0,
                        'mGhost': False,
                        'mRelativePos': {'x': 0.0, 'y': 0.45, 'z': 0.0},
                        'mScale': {'x': 1.6, 'y': 1.0, 'z': 2.0}},
         'mCollisionGroup': 1,
         'mLevel': False,
         'mLevelCollider': '',
         'mSize': 1})
    durvo.add('DurvoComponent', {'mDashMultiplier': 4.0,
         'mJumpingSpeed': 3000.0,
         'mMineForce': 30000.0,
         'mOverworld': False,
         'mRotSpeed': 6.0,
         'mSpeed': 3000.0,
         'mStopDrag': 0.85})
    durvo.add('DurvoHealthComponent', {'mDeathAnimation': True, 'mHealthRestart': 100.0})
    durvo.add('MineDetection', None)
    durvo.add('RigidBody', {'mDrag': 0.96, 'mGravity': 49.0, 'mInvMass': 1.0, 'mRetribution': 1.0, 'mState': 1})
    durvo_0 = Obj('DurvoBody', pos=(0.0, 0.45, 0.0), scale=(1.6, 0.8, 2.0), id=VEHICLE_IDS + 1)
    durvo_0.add('Material', {'mAmbient': {'x': 0.36000000000000004, 'y': 0.24, 'z': 0.06},
         'mDiffuse': {'x': 0.9, 'y': 0.6, 'z': 0.15},
         'mDiffuseTex': '',
         'mShininess': 24.0,
         'mSpecular': {'x': 0.3, 'y': 0.3, 'z': 0.3}})
    durvo_0.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': None,
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 0})
    durvo.child(durvo_0)
    durvo_1 = Obj('DurvoWheels', pos=(0.0, 0.15, 0.0), scale=(1.8, 0.3, 1.6), id=VEHICLE_IDS + 2)
    durvo_1.add('Material', {'mAmbient': {'x': 0.06, 'y': 0.06, 'z': 0.06},
         'mDiffuse': {'x': 0.15, 'y': 0.15, 'z': 0.15},
         'mDiffuseTex': '',
         'mShininess': 4.0,
         'mSpecular': {'x': 0.3, 'y': 0.3, 'z': 0.3}})
    durvo_1.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': None,
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 0})
    durvo.child(durvo_1)
    durvo_2 = Obj('DurvoTurret', pos=(0.0, 1.1, 0.0), scale=(1.2, 1.2, 1.2), id=VEHICLE_IDS + 3)
    durvo_2.add('DurvoTurretComponent', {'mSensibility': 1.0, 'maxRotSpeed': 10.0})
    durvo_2.add('Material', {'mAmbient': {'x': 0.34, 'y': 0.2, 'z': 0.04000000000000001},
         'mDiffuse': {'x': 0.85, 'y': 0.5, 'z': 0.1},
         'mDiffuseTex': '',
         'mShininess': 24.0,
         'mSpecular': {'x': 0.3, 'y': 0.3, 'z': 0.3}})
    durvo_2.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': None,
         'mMaterialFromLoad': False,
         'mModelName': 'Sphere',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 0})
    durvo_2_0 = Obj('DurvoCannon', pos=(0.0, 0.15, 0.7), scale=(0.25, 0.25, 1.25), id=VEHICLE_IDS + 4)
    durvo_2_0.add('DurvoCannonComponent', {'mBulletRatio': 300.0,
         'mMineThrowForce': 40.0,
         'mMineTime': 3.0,
         'mSensibility': 1.0,
         'maxRotSpeed': 15.0})
    durvo_2_0.add('Material', {'mAmbient': {'x': 0.08000000000000002, 'y': 0.08000000000000002, 'z': 0.08800000000000001},
         'mDiffuse': {'x': 0.2, 'y': 0.2, 'z': 0.22},
         'mDiffuseTex': '',
         'mShininess': 32.0,
         'mSpecular': {'x': 0.3, 'y': 0.3, 'z': 0.3}})
    durvo_2_0.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': None,
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 0})
    durvo_2_0_0 = Obj('BulletStart', pos=(0.0, 0.0, 0.6), id=VEHICLE_IDS + 5)
    durvo_2_0.child(durvo_2_0_0)
    durvo_2_0_1 = Obj('CannonSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 6)
    durvo_2_0_1.add('SoundSource', {'ConeSettings[0]': 360.0,
         'ConeSettings[1]': 360.0,
         'ConeSettings[2]': 1.0,
         'Debug': False,
         'EventParameters': [],
         'Parameters': 0,
         'ScopeDistance[0]': 1.0,
         'ScopeDistance[1]': 80.0,
         'SoundType': 1,
         'SourceType': 1,
         'mLoopCount': 0,
         'mute': False,
         'name': 'event:/Durvo/CannonShot',
         'paused': False,
         'volume': 1.0})
    durvo_2_0.child(durvo_2_0_1)
    durvo_2_0_2 = Obj('MineThrowSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 7)
    durvo_2_0_2.add('SoundSource', {'ConeSettings[0]': 360.0,
         'ConeSettings[1]': 360.0,
         'ConeSettings[2]': 1.0,
         'Debug': False,
         'EventParameters': [],
         'Parameters': 0,
         'ScopeDistance[0]': 1.0,
         'ScopeDistance[1]': 80.0,
         'SoundType': 1,
         'SourceType': 0,
         'mLoopCount': 0,
         'mute': False,
         'name': 'MineThrow',
         'paused': False,
         'volume': 1.0})
    durvo_2_0.child(durvo_2_0_2)
    durvo_2_0_3 = Obj('MineArrow', pos=(0.0, 0.0, 1.0), scale=(1.0, 0.2, 1.0), id=VEHICLE_IDS + 8)
    durvo_2_0_3.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': None,
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'PlaneColor',
         'mVisible': False,
         'size': 0})
    durvo_2_0_3.add('PlaneColor', {'mColor': {'w': 0.8, 'x': 0, 'y': 1, 'z': 0}})
    durvo_2_0.child(durvo_2_0_3)
    durvo_2.child(durvo_2_0)
    durvo.child(durvo_2)
    durvo_3 = Obj('MotorSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 9)
    durvo_3.add('SoundSource', {'ConeSettings[0]': 360.0,
         'ConeSettings[1]': 360.0,
         'ConeSettings[2]': 1.0,
         'Debug': False,
         'EventParameters': [],
         'Parameters': 0,
         'ScopeDistance[0]': 1.0,
         'ScopeDistance[1]': 80.0,
         'SoundType': 1,
         'SourceType': 0,
         'mLoopCount': -1,
         'mute': False,
         'name': 'Motor',
         'paused': False,
         'volume': 0.3})
    durvo.child(durvo_3)
    durvo_4 = Obj('DeathSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 10)
    durvo_4.add('SoundSource', {'ConeSettings[0]': 360.0,
         'ConeSettings[1]': 360.0,
         'ConeSettings[2]': 1.0,
         'Debug': False,
         'EventParameters': [],
         'Parameters': 0,
         'ScopeDistance[0]': 1.0,
         'ScopeDistance[1]': 80.0,
         'SoundType': 1,
         'SourceType': 0,
         'mLoopCount': 0,
         'mute': False,
         'name': 'Death',
         'paused': False,
         'volume': 1.0})
    durvo.child(durvo_4)
    durvo_5 = Obj('MineThrowPart', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 11)
    durvo_5.add('ParticleSystem', {'mActive': True,
         'mAmbient': {'x': 0.2, 'y': 0.2, 'z': 0.2},
         'mArea.mName': 'Sphere',
         'mAreaEndLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaInitLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaPoint': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaRadius': 0.3,
         'mAreaSamePosParticleSys': True,
         'mAxisRotation': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mCameras': None,
         'mDiffuseEndMax': {'x': 0.5, 'y': 0.5, 'z': 0.5},
         'mDiffuseEndMin': {'x': 0.5, 'y': 0.5, 'z': 0.5},
         'mDiffuseMax': {'x': 0.9, 'y': 0.9, 'z': 0.9},
         'mDiffuseMin': {'x': 0.9, 'y': 0.9, 'z': 0.9},
         'mDirection': {'x': 0.0, 'y': 1.0, 'z': 0.0},
         'mForgetAmbient': False,
         'mHorizontalAngle': {'x': 0.0, 'y': 360.0},
         'mLoop': False,
         'mMaintainAspectRatio': True,
         'mMaxLifeTime': 0.8,
         'mMaxRotationX': 90.0,
         'mMaxRotationY': 90.0,
         'mMaxRotationZ': 90.0,
         'mMaxScale': {'x': 0.3, 'y': 0.3, 'z': 0.3},
         'mMaxScaleEnd': {'x': 0.05, 'y': 0.05, 'z': 0.05},
         'mMaxSpawnTime': 0.02,
         'mMaxVelocity': 0.15,
         'mMinLifeTime': 0.3,
         'mMinRotationX': 0.0,
         'mMinRotationY': 0.0,
         'mMinRotationZ': 0.0,
         'mMinScale': {'x': 0.15, 'y': 0.15, 'z': 0.15},
         'mMinScaleEnd': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mMinVelocity': 0.05,
         'mModelName': 'Cube',
         'mNumberParticlesTotal': 30,
         'mRandomColor': False,
         'mRotateWhileMoving': False,
         'mShaderPlane': True,
         'mShadow': False,
         'mShininess': 1.0,
         'mSpecular': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mVelocityRotation': 0.0,
         'mVerticalAngle': {'x': 0.0, 'y': 60.0},
         'size': 0})
    durvo.child(durvo_5)
    durvo_6 = Obj('DurvoTrail', pos=(0.0, 0.1, -1.1), id=VEHICLE_IDS + 12)
    durvo_6.add('ParticleSystem', {'mActive': True,
         'mAmbient': {'x': 0.2, 'y': 0.2, 'z': 0.2},
         'mArea.mName': 'Sphere',
         'mAreaEndLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaInitLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaPoint': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaRadius': 0.3,
         'mAreaSamePosParticleSys': True,
         'mAxisRotation': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mCameras': None,
         'mDiffuseEndMax': {'x': 0.4, 'y': 0.35, 'z': 0.25},
         'mDiffuseEndMin': {'x': 0.4, 'y': 0.35, 'z': 0.25},
         'mDiffuseMax': {'x': 0.55, 'y': 0.45, 'z': 0.3},
         'mDiffuseMin': {'x': 0.55, 'y': 0.45, 'z': 0.3},
         'mDirection': {'x': 0.0, 'y': 1.0, 'z': 0.0},
         'mForgetAmbient': False,
         'mHorizontalAngle': {'x': 0.0, 'y': 360.0},
         'mLoop': True,
         'mMaintainAspectRatio': True,
         'mMaxLifeTime': 0.8,
         'mMaxRotationX': 90.0,
         'mMaxRotationY': 90.0,
         'mMaxRotationZ': 90.0,
         'mMaxScale': {'x': 0.3, 'y': 0.3, 'z': 0.3},
         'mMaxScaleEnd': {'x': 0.05, 'y': 0.05, 'z': 0.05},
         'mMaxSpawnTime': 0.02,
         'mMaxVelocity': 0.04,
         'mMinLifeTime': 0.3,
         'mMinRotationX': 0.0,
         'mMinRotationY': 0.0,
         'mMinRotationZ': 0.0,
         'mMinScale': {'x': 0.15, 'y': 0.15, 'z': 0.15},
         'mMinScaleEnd': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mMinVelocity': 0.01,
         'mModelName': 'Cube',
         'mNumberParticlesTotal': 60,
         'mRandomColor': False,
         'mRotateWhileMoving': False,
         'mShaderPlane': True,
         'mShadow': False,
         'mShininess': 1.0,
         'mSpecular': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mVelocityRotation': 0.0,
         'mVerticalAngle': {'x': 40.0, 'y': 80.0},
         'size': 0})
    durvo_6.add('Trail', None)
    durvo.child(durvo_6)
    camera = Obj('DurvoCamera', pos=(x + 0.0, y + 5.0, z + 12.0), id=VEHICLE_IDS + 13)
    camera.add('Camera', {'mActive': True,
         'mCameraType': 0,
         'mFOV': 0.7853981852531433,
         'mFar': 1000.0,
         'mNear': 0.1,
         'mPreference': 0,
         'mRenderSkyBox': True,
         'mSize': 10.0,
         'mViewport': {'mPos': {'x': 0, 'y': 0}, 'mSize': {'x': 1, 'y': 1}}})
    camera.add('DurvoCameraTP', {'mHeighChangeRatio': 4.0, 'mHeightOffset': 4.0, 'mPosOffset': 10.0})
    cross = Obj('Cross', pos=(x + 0.0, y + 1.0, z + -30.0), scale=(0.4, 0.4, 0.4), id=VEHICLE_IDS + 14)
    cross.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': None,
         'mMaterialFromLoad': False,
         'mModelName': 'Sphere',
         'mOutlineActive': False,
         'mShaderName': 'PlaneColor',
         'mVisible': True,
         'size': 0})
    cross.add('PlaneColor', {'mColor': {'w': 1.0, 'x': 1, 'y': 0.1, 'z': 0.1}})
    burst = Obj('DurvoParticle', pos=(x + 0.0, y + 0.0, z + -10.0), id=VEHICLE_IDS + 15)
    burst.add('ParticleSystem', {'mActive': True,
         'mAmbient': {'x': 0.2, 'y': 0.2, 'z': 0.2},
         'mArea.mName': 'Sphere',
         'mAreaEndLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaInitLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaPoint': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaRadius': 0.3,
         'mAreaSamePosParticleSys': True,
         'mAxisRotation': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mCameras': None,
         'mDiffuseEndMax': {'x': 0.3, 'y': 0.05, 'z': 0.0},
         'mDiffuseEndMin': {'x': 0.3, 'y': 0.05, 'z': 0.0},
         'mDiffuseMax': {'x': 1.0, 'y': 0.5, 'z': 0.1},
         'mDiffuseMin': {'x': 1.0, 'y': 0.5, 'z': 0.1},
         'mDirection': {'x': 0.0, 'y': 1.0, 'z': 0.0},
         'mForgetAmbient': False,
         'mHorizontalAngle': {'x': 0.0, 'y': 360.0},
         'mLoop': False,
         'mMaintainAspectRatio': True,
         'mMaxLifeTime': 0.8,
         'mMaxRotationX': 90.0,
         'mMaxRotationY': 90.0,
         'mMaxRotationZ': 90.0,
         'mMaxScale': {'x': 0.3, 'y': 0.3, 'z': 0.3},
         'mMaxScaleEnd': {'x': 0.05, 'y': 0.05, 'z': 0.05},
         'mMaxSpawnTime': 0.02,
         'mMaxVelocity': 0.12,
         'mMinLifeTime': 0.3,
         'mMinRotationX': 0.0,
         'mMinRotationY': 0.0,
         'mMinRotationZ': 0.0,
         'mMinScale': {'x': 0.15, 'y': 0.15, 'z': 0.15},
         'mMinScaleEnd': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mMinVelocity': 0.03,
         'mModelName': 'Cube',
         'mNumberParticlesTotal': 80,
         'mRandomColor': False,
         'mRotateWhileMoving': False,
         'mShaderPlane': True,
         'mShadow': False,
         'mShininess': 1.0,
         'mSpecular': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mVelocityRotation': 0.0,
         'mVerticalAngle': {'x': 0.0, 'y': 60.0},
         'size': 0})
    for obj in (durvo, camera, cross, burst):
        level.add(obj)
    return durvo
