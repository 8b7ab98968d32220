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
from rigs import GROUP_TRIGGERS, label, shape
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
    o.child(shape(name + "Pole", color=(0.8, 0.8, 0.85), pos=(0, 1.5, -3.5), scale=(0.2, 3.0, 0.2)))
    o.child(shape(name + "Flag", color=(0.2, 0.8, 0.3), pos=(0.5, 2.6, -3.5), scale=(0.9, 0.6, 0.08)))
    return o


def _collect_sound(level):
    level.use_sound("Collect.wav")
    o = Obj("CollectSound")
    o.add("SoundSource", c.sound("Collect", source_type=0))
    return o


def key(level, name, pos):
    """A key (`KeyObjective`, tag "Objective") floating above `pos`."""
    o = shape(name, model="Cube", color=KEY_COLOR, pos=pos, scale=(0.5, 1.2, 0.5), rot=(0, 0, 45),
              tags=["Objective"])
    o.components["Material"]["mShininess"] = 64.0
    o.add("Collider", c.collider(GROUP_COLLECTIBLES, ghost=True, scale=(3, 2, 3)))
    o.add("KeyObjective", None)
    o.child(_collect_sound(level))
    return o


def screw(level, name, pos, path_points=None, magnet=True):
    """A screw (`Collectible`, tag "Collectible"); `path_points` makes it
    travel a loop of (position, time) points; `magnet` lets it fly to a
    vehicle that comes near."""
    o = shape(name, model="Sphere", color=SCREW_COLOR, pos=pos, scale=(0.6, 0.6, 0.6), tags=["Collectible"])
    o.components["Material"]["mShininess"] = 48.0
    o.add("Collider", c.collider(GROUP_COLLECTIBLES, ghost=True, shape=c.SPHERE, scale=(1.5, 1.5, 1.5)))
    o.add("Collectible", None)
    if path_points:
        o.add("Path3D", c.path(path_points))
    o.child(_collect_sound(level))
    burst = o.child(Obj("CollectedParticles"))
    burst.add("ParticleSystem", c.particles(mActive=False, mDiffuseMin=c.vec(1, 0.9, 0.3),
                                            mDiffuseMax=c.vec(1, 1, 0.6), mNumberParticlesTotal=20))
    magnetize = o.child(Obj("CollectedMagnetize"))
    magnetize.add("Collider", c.collider(GROUP_COLLECTIBLES, ghost=True, shape=c.SPHERE, scale=(6, 6, 6)))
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


def exit_door(level, name, pos, next_level, overworld=False, keys=0, color=(0.3, 0.3, 0.35), caption=None):
    """An exit: driving into it plays the pass animation and loads
    `next_level`. An overworld door needs `keys` keys and shows the missing
    count above itself (the "MissingKeys" archetype); while locked it shows
    its Material, open it shows the door model's own glow."""
    level.use_archetype("MissingKeys")
    o = Obj(name, pos=pos)
    door = o.child(shape(name + "Door", model="Cube", color=color, pos=(0, 2.5, 0), scale=(4.0, 5.0, 1.0)))
    door.components["ModelRenderer"]["mMaterialFromLoad"] = True
    door.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, scale=(1.2, 1.0, 3.0)))
    door.add("ChangeLevelCollision", {"mNextLevel": next_level, "mOverworld": bool(overworld),
                                      "mScrewsNeeded": int(keys)})
    sparkle = door.child(Obj(name + "Sparkle", pos=(0, 0, 0.8)))
    sparkle.add("ParticleSystem", c.particles(mLoop=True, mDiffuseMin=c.vec(0.4, 1, 0.6),
                                              mDiffuseMax=c.vec(0.8, 1, 0.9), mAreaRadius=1.5,
                                              mNumberParticlesTotal=25))
    o.child(shape(name + "FrameL", color=(0.25, 0.22, 0.2), pos=(-2.4, 2.8, 0), scale=(0.6, 5.6, 1.4)))
    o.child(shape(name + "FrameR", color=(0.25, 0.22, 0.2), pos=(2.4, 2.8, 0), scale=(0.6, 5.6, 1.4)))
    o.child(shape(name + "FrameTop", color=(0.25, 0.22, 0.2), pos=(0, 5.6, 0), scale=(5.4, 0.6, 1.4)))
    if caption:
        o.child(label(name + "Sign", caption, (-0.12 * len(caption), 6.4, 0.8), scale=0.008))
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


def turret(level, name, pos, drops=False, rot_y=0.0, range_=30.0):
    """A ground turret on its grey base; it sweeps, spots the vehicle and fires."""
    _enemy_assets(level)
    o = _template("TurretBase")
    o.name = name
    o.pos = tuple(pos)
    o.quat = c_quat(rot_y)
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
    o.components["FlyingTurret"]["mDropsScrew"] = bool(drops)
    if drops:
        o.tags = ["DropsCollective"]
    return o


def c_quat(rot_y):
    from rovlevel import quat_euler
    return quat_euler(0, rot_y, 0)


def shield(name, pos, scale=(3.0, 2.5, 0.4), rot_y=0.0):
    """A shield that stops bullets; only a mine's blast breaks it."""
    o = shape(name, color=(0.3, 0.8, 0.9), pos=pos, scale=scale, rot=(0, rot_y, 0), plain=True, alpha=0.6)
    o.add("Collider", c.collider(5))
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


def display_kamikaze(pos):
    o = shape("DisplayKamikaze", model="Sphere", color=(0.9, 0.1, 0.1), pos=pos, scale=1.5)
    for i, (x, y, z) in enumerate(((0.5, 0, 0), (-0.5, 0, 0), (0, 0.5, 0), (0, -0.5, 0), (0, 0, 0.5), (0, 0, -0.5))):
        sx = 0.5 if x else 0.15
        sy = 0.5 if y else 0.15
        sz = 0.5 if z else 0.15
        o.child(shape("DisplaySpike%d" % i, color=(0.3, 0.05, 0.05), pos=(x, y, z), scale=(sx, sy, sz)))
    return o
