"""Menu: the start level."""

from rovlevel import Level, Obj, Ref

DESCRIPTION = "Main menu"


def build():
    level = Level("Menu", DESCRIPTION, clear_color=(0.1, 0.1, 0.15), skybox="Level1")
    level.music("VEZOZE_Level_1", volume=0.5)
    level.use_archetype("EditorCamera")
    level.use_sound("VEZOZE_Level_1.ogg")
    game_camera = Obj('GameCamera', pos=(0.0, 6.0, 16.0), quat=(-0.17364817766693033, -0.0, -0.0, 0.984807753012208))
    game_camera.add('Camera', {'mActive': True,
         'mCameraType': 0,
         'mFOV': 0.7853981852531433,
         'mFar': 1000.0,
         'mNear': 0.10000000149011612,
         'mPreference': 0,
         'mRenderSkyBox': True,
         'mSize': 10.0,
         'mViewport': {'mPos': {'x': 0, 'y': 0}, 'mSize': {'x': 1, 'y': 1}}})
    game_camera.add('CameraFreeMovement', None)
    level.add(game_camera)
    hud = Obj('HUD', pos=(0.0, 0.0, 10.0))
    hud.add('Camera', {'mActive': True,
         'mCameraType': 1,
         'mFOV': 0.7853981852531433,
         'mFar': 1000.0,
         'mNear': 0.10000000149011612,
         'mPreference': 100,
         'mRenderSkyBox': False,
         'mSize': 10.0,
         'mViewport': {'mPos': {'x': 0, 'y': 0}, 'mSize': {'x': 1, 'y': 1}}})
    level.add(hud)
    o = Obj('Sun', pos=(10.0, 60.0, 20.0), quat=(-0.5208631612480551, -0.18230210643681927, 0.0, 0.8339469463001715))
    o.add('Light', {'mActive': True,
         'mAmbient': {'x': 0.25, 'y': 0.25, 'z': 0.3},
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
    o = Obj('Floor', pos=(0.0, -0.5, 0.0), scale=(150.0, 1.0, 150.0), tags=['Floor'])
    o.add('Material', {'mAmbient': {'x': 0.35, 'y': 0.45, 'z': 0.35},
         'mDiffuse': {'x': 0.45, 'y': 0.6, 'z': 0.4},
         'mDiffuseTex': '',
         'mShininess': 4.0,
         'mSpecular': {'x': 0.1, 'y': 0.1, 'z': 0.1}})
    o.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': [Ref(hud)],
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 1})
    level.add(o)
    o = Obj('RedBlock', pos=(-4.5, 1.25, 0.0), scale=(2.5, 2.5, 2.5), quat=(0.0, 0.25881904510252074, 0.0, 0.9659258262890683))
    o.add('Material', {'mAmbient': {'x': 0.5, 'y': 0.1, 'z': 0.1},
         'mDiffuse': {'x': 0.85, 'y': 0.15, 'z': 0.1},
         'mDiffuseTex': '',
         'mShininess': 16.0,
         'mSpecular': {'x': 0.3, 'y': 0.3, 'z': 0.3}})
    o.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': [Ref(hud)],
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 1})
    level.add(o)
    o = Obj('BlueBall', pos=(3.5, 1.5, 1.0), scale=(3.0, 3.0, 3.0))
    o.add('Material', {'mAmbient': {'x': 0.1, 'y': 0.15, 'z': 0.5},
         'mDiffuse': {'x': 0.15, 'y': 0.3, 'z': 0.9},
         'mDiffuseTex': '',
         'mShininess': 48.0,
         'mSpecular': {'x': 0.8, 'y': 0.8, 'z': 0.8}})
    o.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': [Ref(hud)],
         'mMaterialFromLoad': False,
         'mModelName': 'Sphere',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 1})
    level.add(o)
    o = Obj('Tower', pos=(0.0, 2.5, -6.0), scale=(1.5, 5.0, 1.5), quat=(0.0, 0.3826834323650898, 0.0, 0.9238795325112867))
    o.add('Material', {'mAmbient': {'x': 0.45, 'y': 0.4, 'z': 0.15},
         'mDiffuse': {'x': 0.9, 'y': 0.75, 'z': 0.2},
         'mDiffuseTex': '',
         'mShininess': 16.0,
         'mSpecular': {'x': 0.3, 'y': 0.3, 'z': 0.3}})
    o.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': [Ref(hud)],
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'Phong',
         'mVisible': True,
         'size': 1})
    level.add(o)
    o = Obj('YellowCrate', pos=(-1.0, 0.5, 4.0), quat=(-0.0, -0.13052619222005157, -0.0, 0.9914448613738104))
    o.add('ModelRenderer', {'mBlendActive': False,
         'mCameras': [Ref(hud)],
         'mMaterialFromLoad': False,
         'mModelName': 'Cube',
         'mOutlineActive': False,
         'mShaderName': 'PlaneColor',
         'mVisible': True,
         'size': 1})
    o.add('PlaneColor', {'mColor': {'w': 1.0, 'x': 1.0, 'y': 0.85, 'z': 0.2}})
    level.add(o)
    o = Obj('Sparks', pos=(3.5, 3.2, 1.0))
    o.add('ParticleSystem', {'mActive': True,
         'mAmbient': {'x': 0.2, 'y': 0.2, 'z': 0.2},
         'mArea.mName': 'Sphere',
         'mAreaEndLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaInitLine': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaPoint': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mAreaRadius': 0.3,
         'mAreaSamePosParticleSys': True,
         'mAxisRotation': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mCameras': [Ref(hud)],
         'mDiffuseEndMax': {'x': 1.0, 'y': 0.3, 'z': 0.0},
         'mDiffuseEndMin': {'x': 0.9, 'y': 0.1, 'z': 0.0},
         'mDiffuseMax': {'x': 1.0, 'y': 0.8, 'z': 0.1},
         'mDiffuseMin': {'x': 1.0, 'y': 0.5, 'z': 0.0},
         'mDirection': {'x': 0.0, 'y': 1.0, 'z': 0.0},
         'mForgetAmbient': False,
         'mHorizontalAngle': {'x': 0.0, 'y': 360.0},
         'mLoop': True,
         'mMaintainAspectRatio': True,
         'mMaxLifeTime': 1.6,
         'mMaxRotationX': 90.0,
         'mMaxRotationY': 90.0,
         'mMaxRotationZ': 90.0,
         'mMaxScale': {'x': 0.35, 'y': 0.35, 'z': 0.35},
         'mMaxScaleEnd': {'x': 0.05, 'y': 0.05, 'z': 0.05},
         'mMaxSpawnTime': 0.02,
         'mMaxVelocity': 0.08,
         'mMinLifeTime': 0.8,
         'mMinRotationX': 0.0,
         'mMinRotationY': 0.0,
         'mMinRotationZ': 0.0,
         'mMinScale': {'x': 0.2, 'y': 0.2, 'z': 0.2},
         'mMinScaleEnd': {'x': 0.02, 'y': 0.02, 'z': 0.02},
         'mMinVelocity': 0.03,
         'mModelName': 'Cube',
         'mNumberParticlesTotal': 80,
         'mRandomColor': False,
         'mRotateWhileMoving': True,
         'mShaderPlane': True,
         'mShadow': False,
         'mShininess': 1.0,
         'mSpecular': {'x': 0.0, 'y': 0.0, 'z': 0.0},
         'mVelocityRotation': 3.0,
         'mVerticalAngle': {'x': 0.0, 'y': 35.0},
         'size': 1})
    level.add(o)
    o = Obj('TitleText', pos=(-3.2, 3.1, 0.0))
    o.add('Text', {'lBasque': '',
         'lCatalan': '',
         'lEnglish': 'Rovlet!',
         'lSpanish': '',
         'mCameras': [Ref(game_camera)],
         'mColor': {'x': 1.0, 'y': 0.85, 'z': 0.2},
         'mFontName': 'Comic Sans',
         'mLanguage': 0,
         'mMultiLanguage': True,
         'mScale': 0.02,
         'mVisible': True,
         'size': 1})
    level.add(o)
    o = Obj('SubtitleText', pos=(-3.9, -4.2, 0.0))
    o.add('Text', {'lBasque': '',
         'lCatalan': '',
         'lEnglish': 'Menu scene: the renderer at work',
         'lSpanish': '',
         'mCameras': [Ref(game_camera)],
         'mColor': {'x': 0.9, 'y': 0.9, 'z': 0.95},
         'mFontName': 'Comic Sans',
         'mLanguage': 0,
         'mMultiLanguage': True,
         'mScale': 0.006,
         'mVisible': True,
         'size': 1})
    level.add(o)
    return level
