"""Rigs that every game level repeats, with fixed id ranges so that their
ids never move when a level changes around them.

Id ranges (a level's own objects are numbered from 1):
  9000-9099  the vehicle: "Durvo" (with the `LevelManager`), "DurvoCamera",
             "Cross", "DurvoParticle"
  9100-9199  the HUD: "HUD" and its bars, texts and icons
  9200-9399  the menu screens: the `Menu` object, "CameraMenu",
             "CameraSettings", "CameraSure", "CreditsCamera",
             "ControlsCamera" (and in the main menu "CoverCamera") with their
             buttons
  9400-9449  the rest of the game-level base: the following light and the
             map limits

Which camera draws what: every object has a view, inherited from its
parent ("world" when none is set, `obj.view = "hud"` to change it); a
camera draws the renderables of its own view only. `game_level` and
`menu_screens` install the step that writes this into each renderable's
excluded-camera list ("mCameras") when the level is written; a renderable
whose list was set by hand keeps it.
"""

import math

import components as c
import fontmetrics
from rovlevel import Obj, Ref, quat_euler  # noqa: F401  (quat_euler for the level modules)

VEHICLE_IDS = 9000


def vehicle(level, x=0.0, y=0.0, z=0.0):
    """The Durvo with its turret, cannon, sounds, trail and camera, placed at (x, y, z).

    Adds "Durvo" (tag "Player"), "DurvoCamera" (with the level's SoundListener),
    the crosshair "Cross" and "DurvoParticle" to the level and returns the
    "Durvo" object."""
    for archetype in ("DurvoBullet", "Mine"):
        level.use_archetype(archetype)
    level.use_bank("Durvo.bank")
    for sound_file in ("BulletHit.wav", "Death.wav", "Explosion.wav", "MineThrow.wav", "Motor.wav"):
        level.use_sound(sound_file)
    durvo = Obj('Durvo', pos=(x + 0.0, y + 0.0, z + 0.0), tags=['Player'], id=VEHICLE_IDS + 0)
    durvo.add('Collider', c.collider(1, scale=(1.6, 1.0, 2.0), offset=(0.0, 0.45, 0.0)))
    durvo.add('DurvoComponent', {'mDashMultiplier': 4.0,
         'mJumpingSpeed': 3000.0,
         'mMineForce': 30000.0,
         'mOverworld': False,
         'mRotSpeed': 6.0,
         'mSpeed': 3000.0,
         'mStopDrag': 0.85})
    durvo.add('DurvoHealthComponent', {'mDeathAnimation': True, 'mHealthRestart': 100.0})
    durvo.add('MineDetection', None)
    # Idle until an exit door starts the pass animation.
    durvo.add('LevelPassAnimation', None)
    durvo.add('RigidBody', c.rigid_body(inv_mass=1.0, gravity=49.0, drag=0.96, restitution=1.0, state=1))
    durvo_0 = Obj('DurvoBody', pos=(0.0, 0.45, 0.0), scale=(1.6, 0.8, 2.0), id=VEHICLE_IDS + 1)
    durvo_0.add('Material', c.material((0.9, 0.6, 0.15), shininess=24.0))
    durvo_0.add('ModelRenderer', c.model())
    durvo.child(durvo_0)
    durvo_1 = Obj('DurvoWheels', pos=(0.0, 0.15, 0.0), scale=(1.8, 0.3, 1.6), id=VEHICLE_IDS + 2)
    durvo_1.add('Material', c.material((0.15, 0.15, 0.15), shininess=4.0))
    durvo_1.add('ModelRenderer', c.model())
    durvo.child(durvo_1)
    durvo_2 = Obj('DurvoTurret', pos=(0.0, 1.1, 0.0), scale=(1.2, 1.2, 1.2), id=VEHICLE_IDS + 3)
    durvo_2.add('DurvoTurretComponent', {'mSensibility': 1.0, 'maxRotSpeed': 10.0})
    durvo_2.add('Material', c.material((0.85, 0.5, 0.1), shininess=24.0))
    durvo_2.add('ModelRenderer', c.model('Sphere'))
    durvo_2_0 = Obj('DurvoCannon', pos=(0.0, 0.15, 0.7), scale=(0.25, 0.25, 1.25), id=VEHICLE_IDS + 4)
    durvo_2_0.add('DurvoCannonComponent', {'mBulletRatio': 300.0,
         'mMineThrowForce': 40.0,
         'mMineTime': 3.0,
         'mSensibility': 1.0,
         'maxRotSpeed': 15.0})
    durvo_2_0.add('Material', c.material((0.2, 0.2, 0.22), shininess=32.0))
    durvo_2_0.add('ModelRenderer', c.model())
    durvo_2_0_0 = Obj('BulletStart', pos=(0.0, 0.0, 0.6), id=VEHICLE_IDS + 5)
    durvo_2_0.child(durvo_2_0_0)
    durvo_2_0_1 = Obj('CannonSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 6)
    durvo_2_0_1.add('SoundSource', c.sound('event:/Durvo/CannonShot'))
    durvo_2_0.child(durvo_2_0_1)
    durvo_2_0_2 = Obj('MineThrowSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 7)
    durvo_2_0_2.add('SoundSource', c.sound('MineThrow', source_type=0))
    durvo_2_0.child(durvo_2_0_2)
    durvo_2_0_3 = Obj('MineArrow', pos=(0.0, 0.0, 1.0), scale=(1.0, 0.2, 1.0), id=VEHICLE_IDS + 8)
    durvo_2_0_3.add('ModelRenderer', c.model(shader='PlaneColor', visible=False))
    durvo_2_0_3.add('PlaneColor', c.plane_color(0.0, 1.0, 0.0, 0.8))
    durvo_2_0.child(durvo_2_0_3)
    durvo_2.child(durvo_2_0)
    durvo.child(durvo_2)
    durvo_3 = Obj('MotorSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 9)
    durvo_3.add('SoundSource', c.sound('Motor', source_type=0, volume=0.3, loops=-1))
    durvo.child(durvo_3)
    durvo_4 = Obj('DeathSound', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 10)
    durvo_4.add('SoundSource', c.sound('Death', source_type=0))
    durvo.child(durvo_4)
    durvo_5 = Obj('MineThrowPart', pos=(0.0, 0.0, 0.0), id=VEHICLE_IDS + 11)
    durvo_5.add('ParticleSystem', c.particles())
    durvo.child(durvo_5)
    durvo_6 = Obj('DurvoTrail', pos=(0.0, 0.1, -1.1), id=VEHICLE_IDS + 12)
    durvo_6.add('ParticleSystem', c.particles(mDiffuseEndMax=c.vec(0.4, 0.35, 0.25), mDiffuseEndMin=c.vec(0.4, 0.35, 0.25), mDiffuseMax=c.vec(0.55, 0.45, 0.3), mDiffuseMin=c.vec(0.55, 0.45, 0.3), mLoop=True, mMaxVelocity=0.04, mMinVelocity=0.01, mNumberParticlesTotal=60, mVerticalAngle=c.vec2(40.0, 80.0)))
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
    # The player's ear rides with the view, so the 3D sounds are heard from where they are seen.
    camera.add('SoundListener', None)
    # Swings the camera toward an exit door; idle otherwise.
    camera.add('LookAtWithTime', None)
    # The point the camera looks at; `hud` hides it behind its own aim dot.
    cross = Obj('Cross', pos=(x + 0.0, y + 1.0, z + -30.0), scale=(0.4, 0.4, 0.4), id=VEHICLE_IDS + 14)
    cross.add('ModelRenderer', c.model('Sphere', shader='PlaneColor'))
    cross.add('PlaneColor', c.plane_color(1.0, 0.1, 0.1))
    burst = Obj('DurvoParticle', pos=(x + 0.0, y + 0.0, z + -10.0), id=VEHICLE_IDS + 15)
    burst.add('ParticleSystem', c.particles(mDiffuseEndMax=c.vec(0.3, 0.05, 0.0), mDiffuseEndMin=c.vec(0.3, 0.05, 0.0), mDiffuseMax=c.vec(1.0, 0.5, 0.1), mDiffuseMin=c.vec(1.0, 0.5, 0.1), mMaxVelocity=0.12, mMinVelocity=0.03, mNumberParticlesTotal=80))
    for obj in (durvo, camera, cross, burst):
        level.add(obj)
    return durvo


# --- shared layout -----------------------------------------------------------

HUD_IDS = 9100
MENU_IDS = 9200
BASE_IDS = 9400

# The screens hang far below every level, out of the game camera's reach
# (its far plane is 1000), so that no world object shows on them even
# before the excluded-camera lists are applied.
UI_Y = -3000.0
HUD_POS = (0.0, UI_Y, 500.0)

# Orthographic size of the menu screens: a 16:9 window shows x in
# -4.36..4.36 and y in -2.45..2.45 at the screen's depth.
SCREEN_SIZE = 5.0

RENDERABLES = ("ModelRenderer", "ParticleSystem", "Text")


class _Ids:
    """Hands out the ids of one fixed range in order and refuses to overflow it."""

    def __init__(self, first, last):
        self.next_id, self.last = first, last

    def __call__(self):
        if self.next_id > self.last:
            raise ValueError("id range ends at %d" % self.last)
        self.next_id += 1
        return self.next_id - 1


def _views(level):
    """Fills each renderable's excluded-camera list from the views."""
    cameras, renderables = [], []

    def walk(obj, inherited):
        view = getattr(obj, "view", None) or inherited
        if "Camera" in obj.components:
            cameras.append((obj, view))
        for kind in RENDERABLES:
            section = obj.components.get(kind)
            if isinstance(section, dict) and section.get("mCameras") is None:
                renderables.append((section, view))
        for child in obj.children:
            walk(child, view)

    for top in level.objects:
        walk(top, "world")
    for section, view in renderables:
        excluded = [Ref(cam) for cam, cam_view in cameras if cam_view != view]
        section["mCameras"] = excluded or None
        section["size"] = len(excluded)


def use_views(level):
    if _views not in level.finishers:
        level.finishers.append(_views)


def shape(name, model="Cube", color=(0.6, 0.6, 0.6), pos=(0, 0, 0), scale=(1, 1, 1), rot=None,
          shader="Phong", tags=None, id=None, visible=True, plain=False, alpha=1.0):
    """A drawn object: a model with a Material (or a PlaneColor when plain)."""
    o = Obj(name, pos=pos, scale=scale, rot=rot, tags=tags, id=id)
    if plain:
        o.add("ModelRenderer", c.model(model, shader="PlaneColor", visible=visible, blend=alpha < 1.0))
        o.add("PlaneColor", c.plane_color(color[0], color[1], color[2], alpha))
    else:
        o.add("ModelRenderer", c.model(model, shader=shader, visible=visible))
        o.add("Material", c.material(color))
    return o


def label(name, english, pos, scale=0.004, color=(1, 1, 1), id=None, visible=True, font="Comic Sans"):
    o = Obj(name, pos=pos, id=id)
    o.add("Text", c.text(english, color=color, scale=scale, visible=visible, font=font))
    return o


def centred_label(name, english, pos, scale=0.004, id=None, font="Comic Sans", **rest):
    """A label whose text is centred on `pos` along x (a text starts at its position)."""
    x = pos[0] - fontmetrics.text_width(english, scale, font) / 2
    return label(name, english, (x, pos[1], pos[2]), scale=scale, id=id, font=font, **rest)


def right_label(name, english, right, y, z, scale=0.0025, id=None, font="Comic Sans", **rest):
    """A label that ends at x = `right`."""
    x = right - fontmetrics.text_width(english, scale, font)
    return label(name, english, (x, y, z), scale=scale, id=id, font=font, **rest)


def veil(name, z, ids, alpha=0.55):
    """A dim sheet over the whole picture (at any window shape), so that a
    screen reads over the paused game."""
    return shape(name, color=(0.0, 0.0, 0.05), pos=(0, 0, z), scale=(40, 30, 0.05), id=ids(), plain=True,
                 alpha=alpha)


def screen_camera(name, pos, preference, active=False, size=SCREEN_SIZE, id=None):
    """An orthographic camera that draws only the objects of its own view."""
    o = Obj(name, pos=pos, id=id)
    o.add("Camera", c.camera(kind=c.ORTHOGRAPHIC, preference=preference, active=active,
                             skybox=False, size=size, near=0.1, far=40.0))
    o.view = name
    return o


def _look_quat(direction):
    """The rotation whose forward (+z) points against `direction`: lights
    and cameras look along their negative forward."""
    dx, dy, dz = direction
    n = math.sqrt(dx * dx + dy * dy + dz * dz)
    bx, by, bz = -dx / n, -dy / n, -dz / n
    # Shortest arc from (0, 0, 1) to b.
    ax, ay, az, w = -by, bx, 0.0, 1.0 + bz
    if w < 1e-9:
        return (0.0, 1.0, 0.0, 0.0)
    m = math.sqrt(ax * ax + ay * ay + az * az + w * w)
    return (ax / m, ay / m, az / m, w / m)


# --- the HUD -----------------------------------------------------------------

def hud(level, keys_held=False):
    """"HUD": the HUD camera with the letterbox bars ("TopBlack" and
    "BottomBlack", both tagged "BlackBars"), the health bar, the screw and
    turret counters and three key icons (lit at 1, 2 and 3 keys; a level
    with fewer keys shows only as many). `keys_held` adds the count of the
    keys the player holds ("KeysHeldText", the overworld's).
    Ids 9100-9199."""
    ids = _Ids(HUD_IDS, HUD_IDS + 99)
    use_views(level)
    root = Obj("HUD", pos=HUD_POS, id=ids())
    root.add("Camera", c.camera(kind=c.ORTHOGRAPHIC, preference=100, skybox=False, size=10.0,
                                near=0.1, far=40.0))
    root.add("DurvoHUD", {"mHealthHUDType": 2, "mTimeAnimationBleeding": 0.0})
    root.view = "HUD"
    z = -10.0
    # The bars wait just outside the picture; the intro slides them in by
    # "mMaxMinBlackBoxes" (1.5) and the cinematics by the same amount.
    top = root.child(shape("TopBlack", color=(0, 0, 0), pos=(0, 5.9, z), scale=(40, 2.0, 0.1),
                           tags=["BlackBars"], id=ids(), plain=True))
    top.add("BlackBar", None)
    bottom = shape("BottomBlack", color=(0, 0, 0), pos=(0, -5.9, z), scale=(40, 2.0, 0.1),
                   tags=["BlackBars"], id=ids(), plain=True)
    bottom.add("BlackBar", None)
    # A dim panel keeps the texts readable over bright skies.
    root.child(shape("HudPanel", color=(0.0, 0.0, 0.0), pos=(-5.9, 3.7, z - 0.3), scale=(6.4, 1.9, 0.05),
                     id=ids(), plain=True, alpha=0.45))
    root.child(shape("HealthBarBack", color=(0.15, 0.05, 0.05), pos=(-4.6, 4.2, z - 0.1),
                     scale=(4.2, 0.5, 0.1), id=ids(), plain=True))
    bar = root.child(shape("HealthBar", color=(0.9, 0.15, 0.1), pos=(-4.6, 4.2, z),
                           scale=(4.0, 0.35, 0.1), id=ids(), plain=True))
    bar.add("DurvoHUD", {"mHealthHUDType": 0, "mTimeAnimationBleeding": 0.4})
    root.child(label("HealthLabel", "Health", (-8.4, 4.05, z), scale=0.004, id=ids()))
    level.use_model("Models/Screw.fbx")
    level.use_model("Models/Key.fbx")
    root.child(shape("ScrewIcon", model="Screw", color=(0.95, 0.9, 0.6), pos=(-8.1, 3.2, z),
                     scale=(0.7, 0.7, 0.7), id=ids()))
    screws = root.child(label("CollectiblesText", "0/0", (-7.6, 3.0, z), scale=0.005, id=ids()))
    screws.add("CollectiblesHUD", None)
    for i in range(3):
        key = root.child(shape("KeyIcon%d" % i, model="Key", color=(1.0, 0.85, 0.1), pos=(5.4 + 0.8 * i, 4.2, z),
                               scale=(0.9, 0.9, 0.9), id=ids()))
        # Unlit keys show the model's own grey; a lit one takes its gold Material.
        key.components["ModelRenderer"]["mMaterialFromLoad"] = True
        key.add("ObjectivesHUD", {"mPos": i + 1})
    turrets = root.child(label("TurretCountText", "", (5.4, 3.2, z), scale=0.005, id=ids()))
    turrets.add("TurretCount", None)
    if keys_held:
        root.child(shape("KeysHeldPanel", color=(0.0, 0.0, 0.0), pos=(6.6, 4.2, z - 0.3), scale=(4.2, 1.0, 0.05),
                         id=ids(), plain=True, alpha=0.45))
        held_icon = root.child(shape("KeysHeldIcon", model="Key", color=(1.0, 0.85, 0.1), pos=(5.0, 4.2, z),
                                     scale=(0.9, 0.9, 0.9), id=ids()))
        held_icon.components["ModelRenderer"]["mMaterialFromLoad"] = False
        held = root.child(label("KeysHeldText", "Keys: 0", (5.6, 3.95, z), scale=0.005, id=ids()))
        held.add("KeysHeldHUD", None)
    # The aim dot in the middle of the picture, where the camera looks and the
    # shots go; drawn by the HUD camera, nothing in the world hides it. Its
    # dark rim shows it on bright and on red targets alike; it is about 12
    # pixels across, half a board at 80 units, so the board shows around it.
    root.child(shape("AimDotRing", model="Sphere", color=(0.05, 0.05, 0.05), pos=(0, 0, z - 0.2),
                     scale=(0.17, 0.17, 0.05), id=ids(), plain=True))
    root.child(shape("AimDot", model="Sphere", color=(1.0, 0.12, 0.08), pos=(0, 0, z),
                     scale=(0.12, 0.12, 0.05), id=ids(), plain=True))
    # The 3D point the camera looks at was hidden by anything nearer than it:
    # with the HUD's dot it is not drawn.
    cross = level.find("Cross")
    if cross is not None:
        cross.components["ModelRenderer"]["mVisible"] = False
    # Last: the block cinematics take the last child of "HUD" as the bottom bar.
    root.child(bottom)
    level.add(root)
    return root


# --- the menu screens --------------------------------------------------------

def _button(cls, name, caption, pos, links, ids, width=2.6, color=(0.2, 0.35, 0.6), extra=None,
            tags=("MainButton",)):
    """A button plate with its caption; `links` names the neighbours (top, bottom, left, right)."""
    top, bottom, left, right = links
    o = shape(name, color=color, pos=pos, scale=(width, 0.42, 0.05), tags=list(tags), id=ids(),
              plain=True)
    section = {"TopButtonName": top or "", "BottomButtonName": bottom or "",
               "LeftButtonName": left or "", "RightButtonName": right or ""}
    if extra:
        section.update(extra)
    o.add(cls, section)
    # The caption is a sibling drawn in front, so the selected button's
    # growth does not stretch the letters.
    cap = centred_label(name + "Caption", caption, (pos[0], pos[1] - 0.1, pos[2] + 0.1), scale=0.0032, id=ids())
    return o, cap


def _column(parent, cls_names, x, y0, dy, ids, z=-5.0, width=2.6):
    """Buttons one above the other, linked top to bottom."""
    names = [n for _, n, _ in cls_names]
    for i, (cls, name, caption) in enumerate(cls_names):
        top = names[i - 1] if i > 0 else None
        bottom = names[i + 1] if i + 1 < len(names) else None
        b, cap = _button(cls, name, caption, (x, y0 - dy * i, z), (top, bottom, None, None), ids,
                         width=width)
        parent.child(b)
        parent.child(cap)


def _settings(cam, ids):
    """The options screen: three volume rows, resolutions, full screen, vertical sync, back."""
    z = -5.0
    # The title's letters stand above its baseline: low enough to stay on the screen.
    cam.child(centred_label("SettingsTitle", "Options", (0, 1.75, z), scale=0.0055, id=ids()))
    rows = [("Master", 0, "MasterVolumeBar", "MasterBarra", "Master"),
            ("Music", 1, "MusicVolumeBar", "MusicBarra", "Music"),
            ("SFX", 2, "SDFXVolumeBar", "SfxBarra", "Effects")]
    grid = []
    for r, (prefix, channel, bar_name, strike_name, caption) in enumerate(rows):
        grid.append([prefix + "VolumeDown", prefix + "VolumeUp", prefix + "Mute"])
    grid.append(["Resolution720", "Resolution900", "Resolution1080"])
    grid.append(["FullScreenButton", "VSYNCButton", "BackButton"])

    def links(r, col):
        top = grid[r - 1][col] if r > 0 else None
        bottom = grid[r + 1][col] if r + 1 < len(grid) else None
        left = grid[r][col - 1] if col > 0 else None
        right = grid[r][col + 1] if col + 1 < len(grid[r]) else None
        return (top, bottom, left, right)

    for r, (prefix, channel, bar_name, strike_name, caption) in enumerate(rows):
        y = 1.3 - 0.65 * r
        cam.child(label(prefix + "Label", caption, (-4.0, y - 0.1, z), scale=0.0032, id=ids()))
        down, cap = _button("VolumeDown", prefix + "VolumeDown", "-", (-1.9, y, z), links(r, 0), ids,
                            width=0.6, extra={"mChannel": channel})
        cam.child(down)
        cam.child(cap)
        # Bars span world x 0..1 at full volume: their left end stays put.
        cam.child(shape(bar_name + "Back", color=(0.2, 0.2, 0.25), pos=(-0.7, y, z - 0.2),
                        scale=(1.05, 0.3, 0.05), id=ids(), plain=True))
        cam.child(shape(bar_name, color=(0.3, 0.85, 0.35), pos=(-0.7, y, z - 0.1),
                        scale=(1.0, 0.22, 0.05), id=ids(), plain=True))
        up, cap = _button("VolumeUP", prefix + "VolumeUp", "+", (0.45, y, z), links(r, 1), ids,
                          width=0.6, extra={"mChannel": channel})
        cam.child(up)
        cam.child(cap)
        mute, cap = _button("Mute", prefix + "Mute", "Mute", (1.9, y, z), links(r, 2), ids,
                            width=1.3, extra={"mChannel": channel})
        cam.child(mute)
        cam.child(cap)
        cam.child(shape(strike_name, color=(0.95, 0.1, 0.1), pos=(1.9, y, z + 0.2),
                        scale=(1.4, 0.08, 0.05), id=ids(), plain=True))
    y = 1.3 - 0.65 * 3
    cam.child(label("ResolutionLabel", "Size", (-4.0, y - 0.1, z), scale=0.0032, id=ids()))
    for col, height in enumerate((720, 900, 1080)):
        b, cap = _button("Resolution", "Resolution%d" % height, "%d" % height,
                         (-1.9 + 1.9 * col, y, z), links(3, col), ids, width=1.4,
                         extra={"mResToChange": height, "mSquarePos": c.vec(0, 0, -0.05),
                                "mScaleSquare": c.vec(0, 0.04, 0)})
        cam.child(b)
        cam.child(cap)
    # The marker becomes a child of the button of the window's size with the
    # local scale (1.7, 0.5, 1); its own model is shaped to frame a 1.4 x 0.42
    # button at that scale. Until then it stands at the first button with the
    # same world size. A selected size grows it a little, upwards only (the
    # growth is also added to its place).
    marker = shape("SelectedResolution", model="ResolutionMarker", color=(1.0, 0.85, 0.2),
                   pos=(-1.9, y, z - 0.0025), scale=(1.4 * 1.7, 0.42 * 0.5, 0.05), id=ids(), plain=True)
    cam.child(marker)
    y = 1.3 - 0.65 * 4
    for col, (cls, name, caption, slider) in enumerate((("FullScreen", "FullScreenButton", "Full screen",
                                                          "Fullscreen slider"),
                                                         ("VSYNC", "VSYNCButton", "V-sync", "Vsync slider"))):
        x = -1.9 + 1.9 * col
        extra = {"mVSYNCEnable": True} if cls == "VSYNC" else None
        b, cap = _button(cls, name, caption, (x, y, z), links(4, col), ids, width=1.6, extra=extra)
        cam.child(b)
        cam.child(cap)
        # The slider's marker sits on the right end while the option is on.
        s = shape(slider, color=(0.3, 0.9, 0.4), pos=(x + 0.6, y - 0.32, z + 0.1),
                  scale=(0.25, 0.12, 0.05), id=ids(), plain=True)
        s.add("Slider", {"origin": c.vec(x + 0.6, y - 0.32, z + 0.1), "end": c.vec(x - 0.6, y - 0.32, z + 0.1)})
        cam.child(s)
        # The slider runs in a track, and the state is said in words: the
        # switch's component shows the one that holds.
        prefix = slider.split()[0].capitalize() + "State"
        cam.child(shape(prefix + "Track", color=(0.12, 0.12, 0.16), pos=(x, y - 0.32, z + 0.05),
                        scale=(1.5, 0.16, 0.05), id=ids(), plain=True))
        for word, colour, shown in (("On", (0.5, 1.0, 0.55), False), ("Off", (0.85, 0.85, 0.85), True)):
            cam.child(centred_label(prefix + word, word, (x, y - 0.375, z + 0.15), scale=0.0024,
                                    color=colour, id=ids(), visible=shown))
    b, cap = _button("ReturnMainMenu", "BackButton", "Back", (1.9, y, z), links(4, 2), ids, width=1.4,
                     color=(0.5, 0.3, 0.2))
    cam.child(b)
    cam.child(cap)
    cam.child(centred_label("SettingsHint", "Arrows: choose     Space (A): press     Escape (B): back",
                            (0, -2.25, z), scale=0.0025, color=(0.85, 0.9, 1.0), id=ids()))


def menu_screens(level, main_menu=False):
    """The `Menu` object and its screens: "CameraMenu" (the buttons),
    "CameraSettings", "CameraSure", "CreditsCamera" (with "CreditsObject"
    on its path), "ControlsCamera" ("KeyboardControls" and
    "ControllerControls"); in the main menu also "CoverCamera" and the
    main-menu button set. Ids 9200-9399. Returns the `Menu` object."""
    ids = _Ids(MENU_IDS, MENU_IDS + 199)
    use_views(level)
    level.use_model("Models/ResolutionMarker.fbx")
    z = -5.0
    menu = Obj("MenuControl", pos=(0.0, UI_Y, 0.0), id=ids())
    menu.add("Menu", {"mIsMainMenu": bool(main_menu)})
    if main_menu:
        # Keeps the scene behind the menu moving while the game is paused.
        menu.add("FatherUpdate", None)
    level.add(menu)

    cam = level.add(screen_camera("CameraMenu", (0.0, UI_Y, 0.0), 300, id=ids()))
    if main_menu:
        cam.child(centred_label("MenuTitle", "Rovlet!", (0, 1.3, z), scale=0.0085, color=(1.0, 0.8, 0.2), id=ids()))
        buttons = [("ContinueButton", "PlayButton", "New game"),
                   ("RestartButton", "ContinueGameButton", "Continue"),
                   ("OptionsButton", "OptionsButton", "Options"),
                   ("HowToPlayButton", "HowToPlayButton", "Controls"),
                   ("CreditsButton", "CreditsButton", "Credits"),
                   ("ExitButton", "ExitButton", "Exit")]
        _column(cam, buttons, 0.0, 0.75, 0.55, ids)
        hints = ["W/S, arrows: choose", "Space (A): press"]
    else:
        # The pause menu lets the game show through a dim veil.
        cam.child(veil("PauseVeil", z - 1.0, ids))
        cam.child(centred_label("MenuTitle", "Paused", (0, 1.65, z), scale=0.006, color=(1.0, 0.8, 0.2), id=ids()))
        buttons = [("ContinueButton", "PlayButton", "Continue"),
                   ("RestartButton", "RestartButton", "Restart"),
                   ("OptionsButton", "OptionsButton", "Options"),
                   ("HowToPlayButton", "HowToPlayButton", "Controls"),
                   ("CreditsButton", "CreditsButton", "Credits"),
                   ("ReturnGameMainMenu", "ReturnToMainMenuButton", "Main menu"),
                   ("ExitButton", "ExitButton", "Exit")]
        _column(cam, buttons, 0.0, 1.0, 0.5, ids)
        hints = ["W/S, arrows: choose", "Space (A): press", "Escape (Start): play on"]
    for i, hint in enumerate(hints):
        cam.child(right_label("MenuHint%d" % i, hint, 4.2, -2.25 + 0.3 * (len(hints) - 1 - i), z,
                              color=(0.85, 0.9, 1.0), id=ids()))

    settings = level.add(screen_camera("CameraSettings", (0.0, UI_Y, -100.0), 301, id=ids()))
    if not main_menu:
        settings.child(veil("SettingsVeil", z - 1.0, ids))
    _settings(settings, ids)

    sure = level.add(screen_camera("CameraSure", (0.0, UI_Y, -200.0), 302, id=ids()))
    if not main_menu:
        sure.child(veil("SureVeil", z - 1.0, ids))
    sure.child(centred_label("SureText", "Are you sure?", (0, 1.0, z), scale=0.006, id=ids()))
    sure.child(centred_label("newGameText", "A new game starts every level afresh.", (0, 0.35, z),
                             scale=0.0035, color=(1.0, 0.7, 0.4), id=ids(), visible=False))
    for name, caption, x, links in (("No", "No", -1.2, (None, None, None, "Yes")),
                                    ("Yes", "Yes", 1.2, (None, None, "No", None))):
        b, cap = _button("MenuButton", name, caption, (x, -0.6, z), links, ids, width=1.6)
        sure.child(b)
        sure.child(cap)
    sure.child(centred_label("SureHint", "Left/Right: choose     Space (A): press     Escape (B): back",
                             (0, -2.25, z), scale=0.0025, color=(0.85, 0.9, 1.0), id=ids()))

    credits_cam = level.add(screen_camera("CreditsCamera", (0.0, UI_Y, -300.0), 303, id=ids()))
    # An opaque backdrop: the credits hide the game camera, and the window's
    # clear colour behind white letters was hard to read.
    credits_cam.child(shape("CreditsBackdrop", color=(0.04, 0.05, 0.12), pos=(0, 0, z - 2.0), scale=(40, 30, 0.05),
                            id=ids(), plain=True))
    # The hint stands on a band of its own in front of the roll.
    credits_cam.child(shape("CreditsHintBand", color=(0.04, 0.05, 0.12), pos=(0, -2.4, z + 0.5), scale=(40, 0.6, 0.05),
                            id=ids(), plain=True))
    credits_cam.child(right_label("CreditsHint", "Space or Escape (B): back", 4.2, -2.3, z + 0.6, id=ids()))
    # The title starts on the screen, low down, and the last line leaves at
    # the top before the roll starts again.
    start, end = (0.0, UI_Y - 1.5, -305.0), (0.0, UI_Y + 12.0, -305.0)
    roll = Obj("CreditsObject", pos=start, id=ids())
    roll.add("Path3D", c.path([(start, 0.0), (end, 20.0)]))
    roll.view = "CreditsCamera"
    lines = [("Rovlet!", 0.008), ("", 0), ("A little tank, a lot of screws.", 0.0035), ("", 0),
             ("Game, engine and levels", 0.004), ("the Rovlet! team", 0.0035), ("", 0),
             ("Music", 0.004), ("VEZOZE", 0.0035), ("", 0), ("Fonts", 0.004),
             ("Comic Neue, DejaVu", 0.0035), ("", 0), ("Thanks for playing!", 0.005)]
    for i, (text_line, size) in enumerate(lines):
        if text_line:
            roll.child(centred_label("CreditsLine%d" % i, text_line, (0, -0.7 * i, 0), scale=size, id=ids()))
    level.add(roll)

    controls = level.add(screen_camera("ControlsCamera", (0.0, UI_Y, -400.0), 304, id=ids()))
    if not main_menu:
        controls.child(veil("ControlsVeil", z - 1.0, ids, alpha=0.7))
    controls.child(centred_label("ControlsTitle", "Controls", (0, 1.75, z), scale=0.0055, id=ids()))
    keyboard = controls.child(Obj("KeyboardControls", pos=(0, 0, z), id=ids()))
    pad = controls.child(Obj("ControllerControls", pos=(0, 0, z), id=ids()))
    for group, rows in ((keyboard, ["W A S D: drive", "Mouse: aim the turret", "Left button: fire",
                                    "Right button: hold to throw a mine, again to blow it up",
                                    "Space: skip the intro, press a menu button",
                                    "Escape: pause, or back out of a menu screen"]),
                        (pad, ["Left stick: drive", "Right stick: aim the turret", "Right trigger: fire",
                               "Left trigger: throw a mine, again to blow it up",
                               "A: skip the intro, press a menu button", "B: back out of a menu screen",
                               "Start: pause"])):
        for i, row in enumerate(rows):
            group.child(label(group.name + "Row%d" % i, row, (-4.0, 1.2 - 0.55 * i, 0), scale=0.0033,
                              id=ids(), visible=False))
    controls.child(right_label("ControlsHint", "Space or Escape (B): back", 4.2, -2.25, z, id=ids()))

    if main_menu:
        cover = level.add(screen_camera("CoverCamera", (0.0, UI_Y, -500.0), 305, active=True, id=ids()))
        cover.child(centred_label("CoverTitle", "Rovlet!", (0, 0.6, z), scale=0.014, color=(1.0, 0.8, 0.2), id=ids()))
        cover.child(centred_label("CoverHint", "Press Enter or Space", (0, -1.2, z), scale=0.0045, id=ids()))
    return menu


# --- the game-level base -----------------------------------------------------

# Models of Models/generate/GenerateEnemyModels.cpp, which the enemy and
# crane rigs use; a level lists the ones it shows.
GENERATED_MODELS = ("TurretPedestal", "TurretHead", "TurretBarrel", "FlyingBody", "Rotor", "CraneMast",
                    "CraneArm", "CraneLoad")


def _list_generated_models(level):
    def walk(obj):
        section = obj.components.get("ModelRenderer")
        if isinstance(section, dict) and section.get("mModelName") in GENERATED_MODELS:
            level.use_model("Models/%s.fbx" % section["mModelName"])
        for child in obj.children:
            walk(child)

    for top in level.objects:
        walk(top)


# Where the following light sits, by level: it casts the shadow, so it
# looks from that spot down at the vehicle.
LIGHT_OFFSETS = {
    "Cinta": (0.0, 100.0, 0.0),
    "train": (-50.0, 200.0, 0.0),
    "TubeTVLevel": (0.0, 400.0, 100.0),
}
DEFAULT_LIGHT_OFFSET = (-50.0, 100.0, 0.0)


def game_level(level, start=(0.0, 0.0, 0.0), music="VEZOZE_Level_1", skybox=None,
               limit_y=-40.0, limits=((0.0, 0.0, 0.0, 4000.0, 4000.0),), heading=0.0, keys_held=False):
    """The standard base of a game level; call it once from a level module.

    Adds the vehicle at `start` with the `LevelManager` on "Durvo", the HUD,
    the pause menu, the shadow-casting light that follows the vehicle, the
    level music ("VEZOZE_Level_1" or "VEZOZE_Level_2"), the skybox (one of
    "Degraded", "Level1", "Level2", "Level3", "Whiteboard"; None keeps the
    level's own, and a level without one gets "Level3") and the map limits: each entry of `limits` is
    (x, y, z, width along x, depth along z) of a kill plane whose top
    is at `limit_y` (y is added to it). The vehicle faces `heading` degrees
    about y from +z (90 faces +x). `keys_held` shows the keys the player
    holds on the HUD (the overworld). Returns the "Durvo" object."""
    # Every game level has a sky: the one given, else the level's own, else "Level3".
    skybox = skybox or level.settings.get("mSkybox") or "Level3"
    level.settings["mSkybox"] = skybox
    level.settings["mUseSkyBox"] = True
    if _list_generated_models not in level.finishers:
        level.finishers.append(_list_generated_models)
    level.music(music, volume=0.5)
    level.use_sound(music + ".ogg")
    durvo = vehicle(level, *start)
    durvo.quat = quat_euler(0.0, heading, 0.0)
    durvo.add("LevelManager", None)
    # The exits play the pass animation on the vehicle and swing its camera to the door.
    durvo.add("LevelPassAnimation", None)
    camera = level.find("DurvoCamera")
    camera.add("LookAtWithTime", None)
    # 3D sound is heard from the player's view.
    camera.add("SoundListener", None)
    hud(level, keys_held=keys_held)
    menu_screens(level, main_menu=False)
    ids = _Ids(BASE_IDS, BASE_IDS + 49)
    ox, oy, oz = LIGHT_OFFSETS.get(level.name, DEFAULT_LIGHT_OFFSET)
    # Seen from the light, the vehicle lies below and, off the axis, to one side.
    # A slant toward -z lights the walls that face the usual camera.
    aim = (-ox, -oy, -oz if oz else -0.4 * oy)
    sun = Obj("FollowingLight", pos=(start[0] + ox, start[1] + oy, start[2] + oz), quat=_look_quat(aim), id=ids())
    sun.add("Light", c.light())
    sun.add("FollowingLight", None)
    level.add(sun)
    for i, (x, y, z, width, depth) in enumerate(limits):
        # Thick, so that a falling vehicle cannot pass it in one frame.
        limit = Obj("MapLimit", pos=(x, y + limit_y - 10.0, z), scale=(width, 20.0, depth), tags=["MapLimit"],
                    id=ids())
        limit.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True))
        level.add(limit)
    return durvo


GROUP_TRIGGERS = 10
