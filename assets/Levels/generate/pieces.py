"""Building blocks of the game levels: floors, walls, checkpoints, keys,
screws, breakable decorations, final doors, exit doors, the intro and the
enemies. Each returns an `Obj` tree (the caller adds it to its level) and
registers the assets it needs on the level it is given.

Colours keep the look of the game apart: floors and walls muted, keys gold,
screws bright yellow-white, each enemy kind its own colour (kamikazes red
spiked balls, turrets orange on a grey base, flying turrets blue).
"""

import copy
import importlib.util
import os

import components as c
from rigs import GROUP_TRIGGERS, centred_label, shape
from rovlevel import Obj

GROUP_WALLS = 8
GROUP_COLLECTIBLES = 9
GROUP_DECORATIVES = 4
GROUP_PROPS = 11

FLOOR_COLOR = (0.45, 0.42, 0.38)
WALL_COLOR = (0.35, 0.33, 0.32)
KEY_COLOR = (1.0, 0.8, 0.1)
SCREW_COLOR = (0.95, 0.95, 0.6)


def floor(name, pos, scale, color=FLOOR_COLOR):
    """A floor block tagged "Floor"; `pos` is its centre, its top at pos y + scale y / 2."""
    o = shape(name, color=color, pos=pos, scale=scale, tags=["Floor"])
    o.add("Collider", c.collider(c.GROUP_FLOOR))
    return o


def wall(name, pos, scale, color=WALL_COLOR):
    o = shape(name, color=color, pos=pos, scale=scale)
    o.add("Collider", c.collider(GROUP_WALLS))
    return o


def checkpoint(name, pos, rot_y=0.0):
    """A checkpoint at floor level: the vehicle restarts here, facing `rot_y` degrees."""
    o = Obj(name, pos=pos, rot=(0, rot_y, 0), tags=["Checkpoint"])
    o.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, scale=(4, 4, 8), offset=(0, 2, 0)))
    # The flag stands beside the way, off the camera's line.
    o.child(shape(name + "Pole", color=(0.8, 0.8, 0.85), pos=(-3.5, 1.5, 0), scale=(0.2, 3.0, 0.2)))
    o.child(shape(name + "Flag", color=(0.2, 0.8, 0.3), pos=(-3.5, 2.6, 0.5), scale=(0.08, 0.6, 0.9)))
    return o


def _collect_sound(level):
    level.use_sound("Collect.wav")
    o = Obj("CollectSound")
    o.add("SoundSource", c.sound("Collect", source_type=0))
    return o


def key(level, name, pos):
    """A key (`KeyObjective`, tag "Objective") floating above `pos`."""
    level.use_model("Models/Key.fbx")
    o = shape(name, model="Key", color=KEY_COLOR, pos=pos, scale=(1.3, 1.3, 1.3), tags=["Objective"])
    o.components["Material"]["mShininess"] = 64.0
    o.add("Collider", c.collider(GROUP_COLLECTIBLES, ghost=True, scale=(1.2, 1.8, 1.2)))
    o.add("KeyObjective", None)
    o.child(_collect_sound(level))
    return o


def screw(level, name, pos, path_points=None, magnet=True):
    """A screw (`Collectible`, tag "Collectible"); `path_points` makes it
    travel a loop of (position, time) points; `magnet` lets it fly to a
    vehicle that comes near."""
    level.use_model("Models/Screw.fbx")
    o = shape(name, model="Screw", color=SCREW_COLOR, pos=pos, scale=(0.9, 0.9, 0.9), tags=["Collectible"])
    o.components["Material"]["mShininess"] = 48.0
    o.add("Collider", c.collider(GROUP_COLLECTIBLES, ghost=True, shape=c.SPHERE, scale=(1.0, 1.0, 1.0)))
    o.add("Collectible", None)
    if path_points:
        o.add("Path3D", c.path(path_points))
    o.child(_collect_sound(level))
    burst = o.child(Obj("CollectedParticles"))
    burst.add("ParticleSystem", c.particles(mActive=False, mDiffuseMin=c.vec(1, 0.9, 0.3),
                                            mDiffuseMax=c.vec(1, 1, 0.6), mNumberParticlesTotal=20))
    magnetize = o.child(Obj("CollectedMagnetize"))
    magnetize.add("Collider", c.collider(GROUP_COLLECTIBLES, ghost=True, shape=c.SPHERE, scale=(5, 5, 5)))
    if magnet:
        magnetize.add("Magnetized", {"mTimeForGetting": 0.6})
    return o


def decoration(level, name, pos, scale=(1.5, 1.5, 1.5), color=(0.55, 0.35, 0.2), drops=True, model="Cube"):
    """A breakable decoration (`DestroyingDecorative`): a bullet or a mine
    breaks it, and it throws out the screw it carries."""
    level.use_archetype("DroppedCollectible")
    o = shape(name, model=model, color=color, pos=pos, scale=scale, tags=["DropsCollective"] if drops else None)
    o.add("Collider", c.collider(GROUP_DECORATIVES))
    o.add("RigidBody", c.rigid_body(gravity=30.0, state=0))
    o.add("DestroyingDecorative", {"mRotation": c.vec(1.5, 3.0, 1.5), "mVelocity": c.vec(300, 900, 300),
                                   "mDropsKey": bool(drops)})
    return o


def final_door(name, pos, scale, color=(0.55, 0.45, 0.2)):
    """The door that sinks into the floor once every key of the level is taken."""
    o = wall(name, pos, scale, color=color)
    o.add("FinalDoorOpening", None)
    return o


def exit_door(level, name, pos, next_level, overworld=False, keys=0, color=(0.3, 0.3, 0.35), caption=None,
              rot_y=0.0, caption_color=(1.0, 1.0, 1.0)):
    """An exit: driving into it plays the pass animation and loads
    `next_level`. An overworld door needs `keys` keys and shows the missing
    count above itself (the "MissingKeys" archetype); while locked it shows
    its Material, open it shows the door model's own glow. The door faces
    +z; `rot_y` 90 turns it across a way that runs along x."""
    if overworld:
        level.use_archetype("MissingKeys")
    o = Obj(name, pos=pos, rot=(0, rot_y, 0))
    level.use_model("Models/Door.fbx")
    door = o.child(shape(name + "Door", model="Door", color=color, pos=(0, 2.5, 0), scale=(4.0, 5.0, 1.0)))
    door.components["ModelRenderer"]["mMaterialFromLoad"] = True
    door.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, scale=(1.2, 1.0, 6.0)))
    door.add("ChangeLevelCollision", {"mNextLevel": next_level, "mOverworld": bool(overworld),
                                      "mScrewsNeeded": int(keys)})
    sparkle = door.child(Obj(name + "Sparkle", pos=(0, 0, 0.8)))
    sparkle.add("ParticleSystem", c.particles(mLoop=True, mDiffuseMin=c.vec(0.4, 1, 0.6),
                                              mDiffuseMax=c.vec(0.8, 1, 0.9), mAreaRadius=1.5,
                                              mNumberParticlesTotal=25))
    o.child(shape(name + "FrameL", color=(0.25, 0.22, 0.2), pos=(-2.4, 2.8, 0), scale=(0.6, 5.6, 1.4)))
    o.child(shape(name + "FrameR", color=(0.25, 0.22, 0.2), pos=(2.4, 2.8, 0), scale=(0.6, 5.6, 1.4)))
    # A little wider and deeper than the posts it rests on, so that no face of it lies in theirs.
    o.child(shape(name + "FrameTop", color=(0.25, 0.22, 0.2), pos=(0, 5.6, 0), scale=(5.6, 0.6, 1.5)))
    if caption:
        o.child(centred_label(name + "Sign", caption, (0, 6.4, 0.8), scale=0.008, color=caption_color))
    return o


def intro(level, camera_points, target_points):
    """The intro fly-through: "DurvoCamera" flies `camera_points` looking at
    "ShowLevelObject", which travels `target_points` ((position, time) each)."""
    cam = level.find("DurvoCamera")
    cam.add("ShowLevel", {"mPausedTime": 1.0, "mMaxMinBlackBoxes": 1.5})
    cam.add("Path3D", c.path(camera_points))
    target = Obj("ShowLevelObject", pos=target_points[0][0])
    target.add("Path3D", c.path(target_points))
    level.add(target)
    return target


# --- enemies -------------------------------------------------------------------
# The enemy rigs are the Sandbox's, moved to where a level wants them.

def _sandbox():
    here = os.path.dirname(os.path.abspath(__file__))
    spec = importlib.util.spec_from_file_location("levels.Sandbox", os.path.join(here, "levels", "Sandbox.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.build()


_TEMPLATES = {}


def _template(name):
    if not _TEMPLATES:
        sandbox = _sandbox()
        for n in ("Kamikaze", "TurretBase", "FlyingTurret"):
            _TEMPLATES[n] = sandbox.find(n)
    return copy.deepcopy(_TEMPLATES[name])


def _enemy_assets(level):
    level.use_archetype("TurretBullet")
    level.use_archetype("DroppedCollectible")
    for s in ("TurretShoot.wav", "Explosion.wav", "Motor.wav", "MineThrow.wav"):
        level.use_sound(s)


def kamikaze(level, name, pos, patrol=((4, 0), (4, 4), (0, 4)), drops=False, trigger=9.0):
    """A kamikaze hidden in the floor at `pos`, patrolling a loop of offsets
    (x, z) around it; it leaps at a vehicle that comes within `trigger`."""
    _enemy_assets(level)
    o = _template("Kamikaze")
    o.name = name
    o.pos = tuple(pos)
    level.use_model("Models/SpikeBall.fbx")
    o.components["ModelRenderer"]["mModelName"] = "SpikeBall"
    k = o.components["Kamikaze"]
    k["triggerPoint"] = c.vec(pos)
    k["triggerRadiusPoint"] = float(trigger)
    k["mDropsScrew"] = bool(drops)
    points = [(0, 0)] + list(patrol) + [(0, 0)]
    o.components["Path3D"] = c.path([((pos[0] + dx, pos[1], pos[2] + dz), 2.0 * i)
                                     for i, (dx, dz) in enumerate(points)])
    if drops:
        o.tags = ["DropsCollective"]
    return o


def _model(level, obj, model):
    """Gives a part of an enemy or a prop its own model (Models/generate/
    GenerateEnemyModels.cpp); its Material still colours it."""
    level.use_model("Models/%s.fbx" % model)
    obj.components["ModelRenderer"]["mModelName"] = model
    return obj


def turret(level, name, pos, drops=False, rot_y=0.0, range_=30.0):
    """A ground turret on its grey base; it sweeps, spots the vehicle and fires."""
    _enemy_assets(level)
    o = _template("TurretBase")
    o.name = name
    o.pos = tuple(pos)
    o.quat = c_quat(rot_y)
    _model(level, o, "TurretPedestal")
    _model(level, o.find("Turret"), "TurretHead")
    _model(level, o.find("TurretGun"), "TurretBarrel")
    gun = o.find("Turret")
    gun.components["Turret"]["mDropsScrew"] = bool(drops)
    gun.components["Turret"]["mDistance2Attack"] = float(range_)
    if drops:
        gun.tags = ["DropsCollective"]
    return o


def flying_turret(level, name, pos, drops=False):
    """A flying turret that wakes when the vehicle enters its activator and hunts it from above."""
    _enemy_assets(level)
    o = _template("FlyingTurret")
    o.name = name
    o.pos = tuple(pos)
    flying_models(level, o)
    o.components["FlyingTurret"]["mDropsScrew"] = bool(drops)
    if drops:
        o.tags = ["DropsCollective"]
    return o


def flying_models(level, o):
    """The flying turret's body, cannon and blades (the blades were a bar
    3 x 0.2 x 0.3; the rotor is two such blades crossed)."""
    _model(level, o, "FlyingBody")
    _model(level, o.find("TurretCannon"), "TurretBarrel")
    rotor = _model(level, o.find("Helix"), "Rotor")
    rotor.scale = (3.0, 0.8, 3.0)
    return o


def c_quat(rot_y):
    from rovlevel import quat_euler
    return quat_euler(0, rot_y, 0)


def shield(name, pos, scale=(4.0, 3.0, 3.0), rot_y=0.0):
    """A shield that stops bullets; only a mine's blast breaks it. It stands
    with the walls, so both sides' bullets and a mine's range meet it; its
    body (still, never pushed) puts it where the still blast range is
    tested; its box turns with it. It is deeper than a bullet flies in a
    frame at 20 frames a second, so no bullet steps through it."""
    o = shape(name, color=(0.3, 0.8, 0.9), pos=pos, scale=scale, rot=(0, rot_y, 0), plain=True, alpha=0.6)
    o.add("Collider", c.collider(GROUP_WALLS, shape=c.OBB))
    o.add("RigidBody", c.rigid_body(inv_mass=0.0, gravity=0.0, state=2))
    o.add("Shield", None)
    return o


def display_vehicle(pos, rot_y=0.0):
    """The vehicle's look without its rig: body, wheels, turret and cannon."""
    o = Obj("DisplayDurvo", pos=pos, rot=(0, rot_y, 0))
    o.child(shape("DisplayBody", color=(0.9, 0.6, 0.15), pos=(0, 0.45, 0), scale=(1.6, 0.8, 2.0)))
    o.child(shape("DisplayWheels", color=(0.15, 0.15, 0.15), pos=(0, 0.15, 0), scale=(1.8, 0.3, 1.6)))
    t = o.child(shape("DisplayTurret", model="Sphere", color=(0.85, 0.5, 0.1), pos=(0, 1.1, 0), scale=1.2))
    t.child(shape("DisplayCannon", color=(0.2, 0.2, 0.22), pos=(0, 0.15, 0.7), scale=(0.25, 0.25, 1.25)))
    return o


def display_kamikaze(level, pos):
    level.use_model("Models/SpikeBall.fbx")
    return shape("DisplayKamikaze", model="SpikeBall", color=(0.9, 0.1, 0.1), pos=pos, scale=1.8)


# --- puzzle props --------------------------------------------------------------

def button(name, pos, target, one_push=False, color=(0.85, 0.2, 0.2), group=GROUP_TRIGGERS):
    """A pressure plate: whatever rests on it activates the object named `target`."""
    o = Obj(name, pos=pos)
    o.child(shape(name + "Base", color=(0.3, 0.3, 0.3), pos=(0, 0.05, 0), scale=(2.6, 0.1, 2.6)))
    plate = o.child(shape(name + "Plate", color=color, pos=(0, 0.3, 0), scale=(2.0, 0.3, 2.0)))
    # The trigger starts above the floor: any contact presses the button.
    plate.add("Collider", c.collider(group, ghost=True, scale=(1.0, 2.0, 1.0), offset=(0, 0.5, 0)))
    plate.add("Button", {"mReactionObjectName": target, "mOnePush": bool(one_push), "mChangeModel": False,
                         "mModelName": "", "mPushedY": 0.08, "mTotalTime": 0.3})
    return o


DOOR_THICKNESS = 0.6
# How far the top of a fallen door stands above the floor: a ridge the vehicle
# drives over, not a step, and not in the floor's plane.
DOOR_RIDGE = 0.02


def medieval_door(name, pos, width=6.0, height=5.0, rot_y=0.0, color=(0.45, 0.3, 0.15)):
    """A door that swings a quarter turn about its bottom edge when its button
    is held; `pos` is the middle of its foot on the floor. The hinge sits
    below the floor, so that the fallen panel lies almost flush with it."""
    hinge = (pos[0], pos[1] - DOOR_THICKNESS / 2 + DOOR_RIDGE, pos[2])
    o = Obj(name, pos=hinge, rot=(0, rot_y, 0))
    o.add("MedievalDoor", None)
    panel = o.child(shape(name + "Panel", color=color, pos=(0, height / 2, 0), scale=(width, height, DOOR_THICKNESS)))
    panel.add("Collider", c.collider(GROUP_WALLS, shape=c.OBB))
    return o


def door_in_wall(level, wall_obj, name, x, floor_y, width=6.0, height=6.0, color=(0.45, 0.3, 0.15)):
    """A door standing in `wall_obj`, a wall of `level` that runs along x:
    the wall is cut into the pieces beside the door's opening (as high as the
    wall, so the following camera passes too) and the door stands in the
    opening at `x`, on the floor at `floor_y`, falling toward +z."""
    (wx, wy, wz), (sx, sy, sz) = wall_obj.pos, wall_obj.scale
    x0, x1 = wx - sx / 2, wx + sx / 2
    left, right = x - width / 2, x + width / 2
    if not x0 < left < right < x1:
        raise ValueError("%s: the door %s does not fit in the wall %s" % (level.name, name, wall_obj.name))
    color_of = wall_obj.components["Material"]["mDiffuse"]
    wall_color = (color_of["x"], color_of["y"], color_of["z"])
    pieces = [wall(wall_obj.name + "Left", ((x0 + left) / 2, wy, wz), (left - x0, sy, sz), color=wall_color),
              wall(wall_obj.name + "Right", ((right + x1) / 2, wy, wz), (x1 - right, sy, sz), color=wall_color)]
    at = level.objects.index(wall_obj)
    level.objects[at:at + 1] = pieces
    return level.add(medieval_door(name, (x, floor_y, wz), width=width, height=height, color=color))


def moving_platform(name, points, scale=(6.0, 1.0, 6.0), color=(0.5, 0.45, 0.6)):
    """A floor block that travels its (position, time) points for ever and carries the vehicle."""
    o = floor(name, points[0][0], scale, color=color)
    o.add("Path3D", c.path(points))
    o.add("MovingBlock", None)
    return o


def hammer(level, name, pos, rot_y=0.0, offset=0.0, length=6.5, width=22.0, color=(0.95, 0.95, 0.9)):
    """A hammer hinged at `pos` that swings from level with its hinge down
    (a quarter turn about its own Z axis) and throws the vehicle off. Its
    head is a bar `width` wide across its swing, so on a way that runs
    along x (`rot_y` 0) it comes down across the whole way: no one drives
    round it. The head's trigger is the head's own box and hurts while the
    hammer falls."""
    level.use_sound("Swing.wav")
    level.use_sound("Impact.wav")
    o = Obj(name, pos=pos, rot=(0, rot_y, 0))
    o.add("Hammer", {"mTimeForFalling": 0.6, "mTimeForRising": 1.4, "mFinalQuat": -90.0, "mWaitDownTime": 0.8,
                     "mWaitUpTime": 1.2, "mNextStateFall": True, "mHammerForce": 2500.0,
                     "mHammerForceArea": 4.0, "mOffset": float(offset)})
    o.child(shape(name + "Handle", color=color, pos=(length / 2, 0, 0), scale=(length, 0.5, 0.5)))
    head_size = (1.5, 3.0, float(width))
    head = o.child(shape("HammerHead", color=color, pos=(length, 0, 0), scale=head_size))
    kills = head.child(Obj("kills"))
    # A collider is sized by its own object's scale alone, not the head's.
    kills.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, shape=c.OBB, scale=head_size))
    kills.add("DamagingObject", {"mDamage": 20.0, "mDeadOnCollision": False})
    for sound_name, clip in (("HammerSwingSound", "Swing"), ("HammerHitSound", "Impact")):
        s = o.child(Obj(sound_name))
        s.add("SoundSource", c.sound(clip, source_type=0))
    for burst in ("HitParticles", "HitParticlesBig"):
        b = head.child(Obj(burst))
        b.add("ParticleSystem", c.particles(mActive=False, mDiffuseMin=c.vec(1, 1, 1), mDiffuseMax=c.vec(1, 1, 1)))
    return o


def falling_floor(name, pos, scale=(4.0, 1.0, 4.0), color=(0.35, 0.5, 0.4)):
    """A floor tile that shakes under the vehicle, drops, and comes back a while later."""
    o = floor(name, pos, scale, color=color)
    o.add("RigidBody", c.rigid_body(gravity=30.0, state=0))
    o.add("DestroyableFloor", {"fallTime": 3.0, "shakeTime": 0.8})
    return o


def conveyor(name, pos, length, rot_y=0.0, speed=250.0, forward=True, width=5.0):
    """A conveyor belt (a floor) that pushes what rests on it along its own forward axis."""
    o = floor(name, pos, (width, 1.0, length), color=(0.25, 0.25, 0.28))
    o.quat = c_quat(rot_y)
    o.components["Collider"] = c.collider(c.GROUP_FLOOR, shape=c.OBB)
    o.add("MechanicalTape", {"m_velocity": float(speed), "mAnimationVelocity": 1.0, "mSubdivisions": 8,
                             "m_forward": bool(forward)})
    for i in range(int(length // 3)):
        o.child(shape(name + "Stripe%d" % i, color=(0.9, 0.75, 0.1), pos=(0, 0.52, -0.5 + (i + 0.5) * 3.0 / length),
                      scale=(1.0, 0.02, 0.3 / length), plain=True))
    return o


def rotating_crane(name, pos, arm=10.0, speed=0.01):
    """A crane that turns for ever; its load sweeps across the way and hurts the vehicle."""
    o = Obj(name, pos=pos)
    mast = o.child(shape(name + "Mast", model="CraneMast", color=(0.9, 0.7, 0.1), pos=(0, 5.0, 0),
                         scale=(1.0, 10.0, 1.0)))
    mast.add("Collider", c.collider(GROUP_WALLS))
    jib = o.child(shape(name + "Jib", color=(0.9, 0.7, 0.1), pos=(0, 10.0, 0), scale=(1.0, 1.0, 1.0)))
    jib.add("RotatingCrane", {"speed": float(speed)})
    jib.child(shape(name + "Arm", model="CraneArm", color=(0.85, 0.65, 0.1), pos=(arm / 2, 0, 0),
                    scale=(arm, 0.6, 0.6)))
    jib.child(shape(name + "Rope", color=(0.1, 0.1, 0.1), pos=(arm - 0.5, -3.0, 0), scale=(0.1, 6.0, 0.1)))
    load = jib.child(shape(name + "Load", model="CraneLoad", color=(0.5, 0.5, 0.55), pos=(arm - 0.5, -7.0, 0),
                           scale=(2.0, 2.0, 2.0)))
    load.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True))
    load.add("DamagingObject", {"mDamage": 15.0, "mDeadOnCollision": False})
    return o


def falling_crane(name, pos, height=9.0):
    """A crane load hanging over a spot; activated, it falls (and presses what lies below)."""
    o = shape(name, model="CraneLoad", color=(0.55, 0.55, 0.6), pos=(pos[0], pos[1] + height, pos[2]),
              scale=(2.4, 2.4, 2.4))
    o.add("Collider", c.collider(GROUP_PROPS))
    o.add("RigidBody", c.rigid_body(gravity=40.0, state=0))
    o.add("FallingCrane", None)
    for burst in ("particlesCraneLeft", "particlesCraneRight", "particlesCraneBot", "particlesCraneBot2"):
        b = o.child(Obj(burst, pos=(0, -0.5 if "Bot" in burst else 0.5, 0)))
        b.add("ParticleSystem", c.particles(mActive=False))
    return o


def arena_gate(name, pos, scale, enemies, drop=8.0):
    """The gate of an arena: it sinks once `enemies` enemies carrying an
    `EnemyDeathEvent` naming it have died."""
    o = wall(name, pos, scale, color=(0.8, 0.8, 0.75))
    o.add("EndBattle", {"mFinalPos": c.vec(pos[0], pos[1] - drop, pos[2]), "mEnemiesCount": int(enemies),
                        "mCameraPosition": c.vec(0, 0, 0), "CameraRotation": c.vec(0, 0, 0),
                        "mCameraEffect ": False, "mCameraTime ": 0.0, "mMovingTimer ": 2.0})
    return o


def on_death(enemy, reaction_name):
    """Makes an enemy activate the named reaction when it dies."""
    holder = enemy.find("Turret") if enemy.find("Turret") is not None and "Turret" in enemy.find("Turret").components \
        else enemy
    holder.add("EnemyDeathEvent", {"mReactionObjectName": reaction_name})
    return enemy
