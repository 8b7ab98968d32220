"""Component sections of the engine's own classes, with the defaults the
levels use. Each function returns the JSON section of one component; pass
keyword arguments to change a member."""

from rovlevel import Ref, vec, vec2, vec4

# Collision groups of assets/CollisionGroups/ColGroups.json, by index.
GROUP_BASIC = 0
GROUP_FLOOR = 3
GROUP_RAYCAST = 7
# Stops the third-person camera and nothing else.
GROUP_CAMERA = 14

# Collider shape types.
AABB, OBB, SPHERE = 0, 1, 2

# Light types.
POINT_LIGHT, DIRECTIONAL_LIGHT, SPOT_LIGHT = 0, 1, 2

# Camera types.
PERSPECTIVE, ORTHOGRAPHIC = 0, 1


def model(name="Cube", shader="Phong", cameras=None, visible=True, outline=False, blend=False):
    """A ModelRenderer; `cameras` lists the camera objects that must not draw it (None: every camera)."""
    cams = [Ref(c) for c in cameras] if cameras else None
    return {
        "mBlendActive": blend,
        "mCameras": cams,
        "mMaterialFromLoad": False,
        "mModelName": name,
        "mOutlineActive": outline,
        "mShaderName": shader,
        "mVisible": visible,
        "size": len(cams) if cams else 0,
    }


def material(diffuse, ambient=None, specular=(0.3, 0.3, 0.3), shininess=16.0, texture=""):
    """A Material; the ambient colour defaults to 40% of the diffuse one."""
    if ambient is None:
        ambient = tuple(0.4 * c for c in diffuse)
    return {
        "mAmbient": vec(ambient),
        "mDiffuse": vec(diffuse),
        "mDiffuseTex": texture,
        "mShininess": float(shininess),
        "mSpecular": vec(specular),
    }


def plane_color(r, g, b, a=1.0):
    return {"mColor": vec4(r, g, b, a)}


def collider(group, shape=AABB, ghost=False, scale=(1, 1, 1), offset=(0, 0, 0)):
    """A Collider with one shape, scaled relative to the object's transform."""
    return {
        "Collider 0": {
            "Lvl": False,
            "mColType": shape,
            "mGhost": ghost,
            "mRelativePos": vec(offset),
            "mScale": vec(scale),
        },
        "mCollisionGroup": group,
        "mLevel": False,
        "mLevelCollider": "",
        "mSize": 1,
    }


def rigid_body(inv_mass=1.0, gravity=49.0, drag=0.96, restitution=1.0, state=1):
    return {
        "mDrag": float(drag),
        "mGravity": float(gravity),
        "mInvMass": float(inv_mass),
        "mRetribution": float(restitution),
        "mState": state,
    }


def light(kind=DIRECTIONAL_LIGHT, diffuse=(0.9, 0.85, 0.75), ambient=(0.3, 0.3, 0.35),
          specular=(1, 1, 1), first=True, inner=0.2, outer=0.5, falloff=0.6, att=(0.0, 0.0, 0.0)):
    return {
        "mActive": True,
        "mAmbient": vec(ambient),
        "mConstantAtt": float(att[0]),
        "mDiffuse": vec(diffuse),
        "mFalloff": float(falloff),
        "mFirstLight": first,
        "mInnerCone": float(inner),
        "mLighType": kind,
        "mLinearAtt": float(att[1]),
        "mOutterCone": float(outer),
        "mQuadtraticAtt": float(att[2]),
        "mSpecular": vec(specular),
    }


def camera(kind=PERSPECTIVE, preference=0, active=True, skybox=True, fov=0.7853981852531433,
           near=0.1, far=1000.0, size=10.0, viewport_pos=(0, 0), viewport_size=(1, 1)):
    return {
        "mActive": active,
        "mCameraType": kind,
        "mFOV": float(fov),
        "mFar": float(far),
        "mNear": float(near),
        "mPreference": preference,
        "mRenderSkyBox": skybox,
        "mSize": float(size),
        "mViewport": {"mPos": {"x": viewport_pos[0], "y": viewport_pos[1]},
                      "mSize": {"x": viewport_size[0], "y": viewport_size[1]}},
    }


def text(english, cameras=None, color=(1, 1, 1), scale=0.01, font="Comic Sans", visible=True,
         spanish="", basque="", catalan=""):
    """A Text; `cameras` lists the camera objects that must not draw it (None: every camera)."""
    cams = [Ref(c) for c in cameras] if cameras else None
    return {
        "lBasque": basque,
        "lCatalan": catalan,
        "lEnglish": english,
        "lSpanish": spanish,
        "mCameras": cams,
        "mColor": vec(color),
        "mFontName": font,
        "mLanguage": 0,
        "mMultiLanguage": True,
        "mScale": float(scale),
        "mVisible": visible,
        "size": len(cams) if cams else 0,
    }


def sound(name, sound_type=1, source_type=1, volume=1.0, loops=0, near=1.0, far=80.0):
    """A SoundSource: an event ("event:/...") or a sound file's name."""
    return {
        "ConeSettings[0]": 360.0,
        "ConeSettings[1]": 360.0,
        "ConeSettings[2]": 1.0,
        "Debug": False,
        "EventParameters": [],
        "Parameters": 0,
        "ScopeDistance[0]": float(near),
        "ScopeDistance[1]": float(far),
        "SoundType": sound_type,
        "SourceType": source_type,
        "mLoopCount": loops,
        "mute": False,
        "name": name,
        "paused": False,
        "volume": float(volume),
    }


def path(points, segment_type=0, change_orientation=False, direction=True):
    """A Path3D of one segment through (position, time) points; type 0 linear, 1 Bezier."""
    pts = [{"mName": "Point%d" % i, "mPoint": vec(p), "mTime": float(t), "mType": 0}
           for i, (p, t) in enumerate(points)]
    return {
        "PathsPoint": pts,
        "PathsSegment": [{
            "index": list(range(len(pts))),
            "mEnum": segment_type,
            "mName": "Segment0",
            "mSegmentIndex": 0,
            "mSegmentPointsIndexSize": len(pts),
            "mSegmentTime": float(points[-1][1] - points[0][1]),
            "mSegmentTimeStarts": float(points[0][1]),
        }],
        "mChangeOrientation": change_orientation,
        "mPathDirection": direction,
        "mPathSegmentsSize": 1,
        "mPointNumber": len(pts),
        "mPointsSize": len(pts),
        "mSegmentNumber": 1,
    }


PARTICLES_DEFAULT = {
    "mActive": True, "mAmbient": vec(0.2, 0.2, 0.2), "mArea.mName": "Sphere",
    "mAreaEndLine": vec(0, 0, 0), "mAreaInitLine": vec(0, 0, 0), "mAreaPoint": vec(0, 0, 0),
    "mAreaRadius": 0.3, "mAreaSamePosParticleSys": True, "mAxisRotation": vec(0, 0, 0),
    "mCameras": None, "mDiffuseEndMax": vec(0.5, 0.5, 0.5), "mDiffuseEndMin": vec(0.5, 0.5, 0.5),
    "mDiffuseMax": vec(0.9, 0.9, 0.9), "mDiffuseMin": vec(0.9, 0.9, 0.9),
    "mDirection": vec(0, 1, 0), "mForgetAmbient": False, "mHorizontalAngle": vec2(0, 360),
    "mLoop": False, "mMaintainAspectRatio": True, "mMaxLifeTime": 0.8, "mMaxRotationX": 90.0,
    "mMaxRotationY": 90.0, "mMaxRotationZ": 90.0, "mMaxScale": vec(0.3, 0.3, 0.3),
    "mMaxScaleEnd": vec(0.05, 0.05, 0.05), "mMaxSpawnTime": 0.02, "mMaxVelocity": 0.15,
    "mMinLifeTime": 0.3, "mMinRotationX": 0.0, "mMinRotationY": 0.0, "mMinRotationZ": 0.0,
    "mMinScale": vec(0.15, 0.15, 0.15), "mMinScaleEnd": vec(0, 0, 0),
    "mMinVelocity": 0.05, "mModelName": "Cube", "mNumberParticlesTotal": 30,
    "mRandomColor": False, "mRotateWhileMoving": False, "mShaderPlane": True, "mShadow": False,
    "mShininess": 1.0, "mSpecular": vec(0, 0, 0), "mVelocityRotation": 0.0,
    "mVerticalAngle": vec2(0, 60), "size": 0,
}


def particles(**members):
    """A ParticleSystem: the defaults above with the given members changed."""
    section = dict(PARTICLES_DEFAULT)
    for key, value in members.items():
        if key not in section:
            raise KeyError("ParticleSystem has no member " + key)
        section[key] = value
    return section
