"""Helpers that lay out how a level is entered and left: exit doors, the
intro fly-through and the camera showcases of cinematics. Level modules
call them after `rigs.vehicle(level, ...)`, because the exit and the intro
also equip the vehicle ("Durvo") and its camera ("DurvoCamera")."""

import math

import components as c
from rovlevel import Obj, vec

# Collision group of triggers: the vehicle's group touches it.
GROUP_TRIGGERS = 10

DOOR_COLOUR = (0.55, 0.25, 0.85)


def _vehicle_parts(level):
    durvo = level.find("Durvo")
    camera = level.find("DurvoCamera")
    if durvo is None or camera is None:
        raise ValueError("%s: add the vehicle (rigs.vehicle) before its exits and intro" % level.name)
    return durvo, camera


def equip_exit(level):
    """Gives the vehicle the pass animation and its camera the swing toward the door."""
    durvo, camera = _vehicle_parts(level)
    durvo.components.setdefault("LevelPassAnimation", None)
    camera.components.setdefault("LookAtWithTime", None)


def exit_door(level, next_level, pos, name="ExitDoor", overworld=False, screws_needed=0,
              scale=(4.0, 6.0, 1.0), rot=(0.0, 0.0, 0.0), colour=DOOR_COLOUR):
    """An exit door to `next_level` (a name of the level list) standing on `pos`.

    The vehicle touching it plays the exit and loads `next_level` about 7 s
    later. An overworld door (`overworld=True`) lets the vehicle in only
    with `screws_needed` keys collected; until then it shows the missing
    keys (the "MissingKeys" archetype, 2 units above `pos`) and switches
    off the sparkles of its first child. Returns the door object."""
    equip_exit(level)
    door = Obj(name, pos=pos, scale=scale, rot=rot)
    # Flat colour: the doorway glows whichever way the light falls.
    door.add("ModelRenderer", c.model("Cube", shader="PlaneColor"))
    door.add("PlaneColor", c.plane_color(*colour))
    door.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True))
    door.add("ChangeLevelCollision", {
        "mNextLevel": next_level,
        "mOverworld": bool(overworld),
        "mScrewsNeeded": int(screws_needed),
    })
    # The first child is the door's sign: sparkles while it is open.
    sign = door.child(Obj(name + "Sparkles", pos=(0.0, 0.0, 0.6)))
    sign.add("ParticleSystem", c.particles(mLoop=True, mDiffuseMin=vec(colour), mDiffuseMax=vec(1, 1, 1),
                                           mAreaRadius=1.5, mMaxLifeTime=1.2))
    if overworld:
        level.use_archetype("MissingKeys")
    level.add(door)
    return door


def intro(level, camera_points, target_points, paused_time=1.5, bar_travel=2.0):
    """The intro fly-through, played on the first entry of the level.

    `camera_points` are the (position, time) points of the vehicle camera's
    flight, `target_points` those of "ShowLevelObject", the point the
    camera keeps looking at (one point: it stands still). At the end of
    the flight the letterbox bars of the HUD ("TopBlack" and the other
    child tagged "BlackBars", each moved `bar_travel` into the picture)
    slide out over `paused_time` seconds. Returns "ShowLevelObject"."""
    _, camera = _vehicle_parts(level)
    camera.add("Path3D", c.path(camera_points))
    camera.add("ShowLevel", {"mMaxMinBlackBoxes": float(bar_travel), "mPausedTime": float(paused_time)})
    first = target_points[0][0]
    target = Obj("ShowLevelObject", pos=first)
    if len(target_points) > 1:
        target.add("Path3D", c.path(target_points))
    level.add(target)
    return target


def showcase_camera(level, name, camera_pos, camera_rot_deg, seconds):
    """A camera showcase: a `CameraShowcaseEvent` naming `name` cuts the
    vehicle camera to `camera_pos` (world) turned by `camera_rot_deg` (Euler
    degrees) for `seconds`. Returns the object."""
    showcase = Obj(name, pos=camera_pos)
    showcase.add("CameraShowcase", {
        "CameraRotation": vec(tuple(math.radians(a) for a in camera_rot_deg)),
        "mCameraEffect ": False,
        "mCameraPosition": vec(camera_pos),
        "mCameraTime ": float(seconds),
    })
    level.add(showcase)
    return showcase
