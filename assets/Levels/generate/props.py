"""Laying out the level props: buttons and their wires, doors, moving blocks,
arena gates, cranes, hammers, falling floor tiles, conveyor belts, floating
objects and the magnet of a collectible.

Each function returns an `Obj` (with the children the prop looks up by
name) for the level module to place with `level.add(...)` or
`parent.child(...)`; the sections hold the components' JSON forms. The
README's "Props" section says which names each prop needs.

Collision groups: what the vehicle stands on (buttons, belts, floor tiles)
is in the "Floor" group and tagged "Floor", so the vehicle's ground probe
touches it every frame; moving parts the vehicle bumps into (doors, blocks,
gates, cranes) are in the "Props" group.
"""

import components as c
from rovlevel import Obj, vec

GROUP_PLAYER = 1
GROUP_TRIGGERS = 10
GROUP_PROPS = 11
GROUP_COLLECTIBLES = 9


def solid(name, pos, scale, colour, group, rot=None, tags=None, model="Cube", shader="Phong"):
    """A visible box with a collider of its own size in `group`."""
    o = Obj(name, pos=pos, scale=scale, rot=rot, tags=tags)
    o.add("Collider", c.collider(group))
    o.add("Material", c.material(colour))
    o.add("ModelRenderer", c.model(model, shader=shader))
    return o


def button(name, reaction, pos, scale=(3.0, 0.1, 3.0), depth=0.08, press_time=0.3, one_push=False,
           wire=None, change_model="", colour=(0.8, 0.15, 0.1)):
    """A pressure plate that activates the object named `reaction` when pressed.

    The plate sinks by `depth` in `press_time` seconds (0: at once). With
    `one_push` it stays down for good after the first press. `wire` names a
    wire object (see `wire()`) below the plate's parent that the first
    contact lights green. `change_model` swaps the plate's model on each
    trigger. Place the plate so that its top is just above the floor."""
    plate = solid(name, pos, scale, colour, c.GROUP_FLOOR, tags=["Floor"])
    plate.add("Button", {
        "mReactionObjectName": reaction,
        "mOnePush": one_push,
        "mChangeModel": bool(change_model),
        "mModelName": change_model,
        "mPushedY": float(pos[1] - depth),
        "mTotalTime": float(press_time),
    })
    if wire:
        plate.add("ButtonWire", {"mName": wire})
    return plate


def wire(name, pieces, colour=(0.3, 0.05, 0.05)):
    """A wire lit by a ButtonWire: an empty object whose children (given as
    (position, scale) pairs, relative to the wire) each carry a Material."""
    o = Obj(name)
    for i, (pos, scale) in enumerate(pieces):
        piece = Obj("%sPiece%d" % (name, i), pos=pos, scale=scale)
        piece.add("Material", c.material(colour))
        piece.add("ModelRenderer", c.model("Cube"))
        o.child(piece)
    return o


def door(name, hinge, size=(4.0, 5.0, 0.4), rot=None, colour=(0.45, 0.3, 0.15)):
    """A door that swings a quarter turn about its own X axis in 5 s when its
    button is pressed (a drawbridge falling toward +Z), and back on release.

    `name` is the hinge object (the reaction object a button names); the
    panel "<name>Panel" stands on the hinge."""
    hinge_obj = Obj(name, pos=hinge, rot=rot)
    hinge_obj.add("MedievalDoor", None)
    hinge_obj.child(solid(name + "Panel", (0.0, size[1] / 2.0, 0.0), size, colour, GROUP_PROPS))
    return hinge_obj


def moving_block(name, pos, final, scale=(3.0, 2.0, 3.0), buttons=1, camera=None, colour=(0.2, 0.4, 0.7)):
    """A block that slides from `pos` to `final` in 5 s once `buttons`
    buttons are down, and back when one is released.

    `camera` = dict(position=, rotation=(radians), time=, paused=, bars=)
    plays the letterbox cinematic the first time; it needs the level's
    "HUD" with its bar "TopBlack" and one other bar."""
    o = solid(name, pos, scale, colour, GROUP_PROPS)
    cam = camera or {}
    o.add("MovingBlockWithButton", {
        "mFinalPos": vec(final),
        "mButtonAmount": int(buttons),
        "mCameraPosition": vec(cam.get("position", (0, 0, 0))),
        "CameraRotation": vec(cam.get("rotation", (0, 0, 0))),
        "mCameraEffect ": bool(camera),
        "mCameraTime ": float(cam.get("time", 0.0)),
        "mPausedTime ": float(cam.get("paused", 0.0)),
        "mMaxMinBlackBoxes ": float(cam.get("bars", 0.0)),
    })
    return o


def arena_gate(name, pos, final, enemies, scale=(6.0, 5.0, 0.6), moving_time=1.0, camera=None,
               colour=(0.35, 0.35, 0.4)):
    """A gate (EndBattle) that slides to `final` in `moving_time` seconds when
    the last of `enemies` enemies has died. Give each enemy of the arena
    `death_event(name)`. `camera` = dict(position=, rotation=, time=) cuts
    the camera to the gate for `time` seconds; the gate finishes its move
    either way."""
    o = solid(name, pos, scale, colour, GROUP_PROPS)
    cam = camera or {}
    o.add("EndBattle", {
        "mFinalPos": vec(final),
        "mEnemiesCount": int(enemies),
        "mCameraPosition": vec(cam.get("position", (0, 0, 0))),
        "CameraRotation": vec(cam.get("rotation", (0, 0, 0))),
        "mCameraEffect ": bool(camera),
        "mCameraTime ": float(cam.get("time", 0.0)),
        "mMovingTimer ": float(moving_time),
    })
    return o


def death_event(reaction):
    """The section to add to an enemy as "EnemyDeathEvent": its death
    activates the object named `reaction` (an arena gate, a door, a block)."""
    return {"mReactionObjectName": reaction}


def _burst(name, pos=(0, 0, 0), colour=(0.8, 0.7, 0.5), count=40):
    o = Obj(name, pos=pos)
    o.add("ParticleSystem", c.particles(mActive=False, mLoop=False, mNumberParticlesTotal=count,
                                        mDiffuseMin=vec(colour), mDiffuseMax=vec(colour),
                                        mMaxVelocity=0.3, mVerticalAngle={"x": 0.0, "y": 90.0}))
    return o


def falling_crane(name, pos, scale=(2.0, 2.0, 2.0), colour=(0.7, 0.6, 0.1)):
    """A load that falls when its button is pressed and stays where it lands
    on a "Floor"; its dust comes from "particlesCraneLeft/Right" (on the
    fall) and "particlesCraneBot/Bot2" (on landing)."""
    o = solid(name, pos, scale, colour, GROUP_PROPS)
    o.add("RigidBody", c.rigid_body(state=0))
    o.add("FallingCrane", None)
    half = 0.5
    for child, at in (("particlesCraneLeft", (-half, 0, 0)), ("particlesCraneRight", (half, 0, 0)),
                      ("particlesCraneBot", (0, -half, 0)), ("particlesCraneBot2", (0, -half, 0))):
        o.child(_burst(child, at))
    return o


def rotating_crane(name, pos, scale=(1.0, 1.0, 8.0), speed=0.02, colour=(0.8, 0.5, 0.1)):
    """A crane arm that turns about the world Y axis for ever: `speed`
    radians per 1/60 s."""
    o = solid(name, pos, scale, colour, GROUP_PROPS)
    o.add("RotatingCrane", {"speed": float(speed)})
    return o


def hammer(name, pivot, length=6.0, angle=90.0, fall=0.6, rise=1.5, wait=1.0, offset=0.0, starts_up=True,
           force=3000.0, area=4.0, rot=None, sounds=True):
    """A hammer standing up on `pivot` that swings down by `angle` degrees
    about its own Z axis (toward -X when not turned) in `fall` seconds,
    waits `wait` s, rises in `rise` s, waits `wait` s, and so on; `offset`
    lengthens the first wait. At the end of each fall it throws the vehicle
    within `area` of the head up and away with `force`.

    Children: "HammerArm", "HammerHead" (with the trigger "kills", on only
    while the hammer falls, and the particles "HitParticles" and
    "HitParticlesBig"), the sounds "HammerSwingSound" and "HammerHitSound"
    (Swing.wav, Impact.wav: the level must `use_sound` them; see
    `use_hammer_sounds`)."""
    o = Obj(name, pos=pivot, rot=rot)
    o.add("Hammer", {
        "mTimeForFalling": float(fall),
        "mTimeForRising": float(rise),
        "mFinalQuat": float(angle),
        "mWaitDownTime": float(wait),
        "mWaitUpTime": float(wait),
        "mNextStateFall": bool(starts_up),
        "mHammerForce": float(force),
        "mHammerForceArea": float(area),
        "mOffset": float(offset),
    })
    arm = Obj(name + "Arm", pos=(0.0, length / 2.0, 0.0), scale=(0.4, length, 0.4))
    arm.add("Material", c.material((0.4, 0.3, 0.2)))
    arm.add("ModelRenderer", c.model("Cube"))
    o.child(arm)
    head = Obj("HammerHead", pos=(0.0, length, 0.0), scale=(2.5, 1.5, 1.5))
    head.add("Material", c.material((0.5, 0.5, 0.55)))
    head.add("ModelRenderer", c.model("Cube"))
    kills = Obj("kills")
    kills.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, scale=(1.1, 1.1, 1.1)))
    head.child(kills)
    head.child(_burst("HitParticles", colour=(0.7, 0.6, 0.4)))
    head.child(_burst("HitParticlesBig", colour=(0.5, 0.45, 0.35), count=80))
    o.child(head)
    if sounds:
        o.child(Obj("HammerSwingSound").add("SoundSource", c.sound("Swing", source_type=0)))
        o.child(Obj("HammerHitSound", pos=(0.0, length, 0.0)).add("SoundSource", c.sound("Impact", source_type=0)))
    return o


def use_hammer_sounds(level):
    """The sound files a `hammer()` plays."""
    level.use_sound("Swing.wav")
    level.use_sound("Impact.wav")


def destroyable_floor(name, pos, scale=(4.0, 0.5, 4.0), shake=1.0, fall=2.5, colour=(0.55, 0.45, 0.3)):
    """A floor tile that shakes for `shake` s when the vehicle ("Durvo")
    touches it, then drops through everything, and is put back `fall` s
    later. Leave room below for the vehicle to land."""
    o = solid(name, pos, scale, colour, c.GROUP_FLOOR, tags=["Floor"])
    o.add("RigidBody", c.rigid_body(state=0, drag=1.0))
    o.add("DestroyableFloor", {"fallTime": float(fall), "shakeTime": float(shake)})
    return o


def conveyor(name, pos, scale=(4.0, 0.1, 16.0), push=60.0, forward=True, scroll=1.0, stripes=8, rot=None):
    """A conveyor belt that pushes whatever rests on it along its own +Z axis
    (-Z with `forward` False) with `push` force every frame (about 5 units
    a second for the vehicle at 60), and scrolls its stripes at `scroll`.
    Turn it with `rot` (Euler degrees) to carry another way."""
    o = Obj(name, pos=pos, scale=scale, rot=rot, tags=["Floor"])
    o.add("Collider", c.collider(c.GROUP_FLOOR))
    o.add("ModelRenderer", c.model("Cube", shader="Tapes"))
    o.add("UniformTape", None)
    o.add("MechanicalTape", {
        "m_velocity": float(push),
        "mAnimationVelocity": float(scroll),
        "mSubdivisions": int(stripes),
        "m_forward": bool(forward),
    })
    return o


def floating(obj, freq=(0.0, 1.5, 0.0), amount=(0.0, 0.6, 0.0)):
    """Makes `obj` drift on sine waves: `freq` radians per second and
    `amount` (a speed; the swing is amount / freq) per axis. Returns obj."""
    return obj.add("FlotateComponent", {
        "FlotateComponent": None,  # the component writes this empty key
        "mRangeX": float(amount[0]), "mRangeY": float(amount[1]), "mRangeZ": float(amount[2]),
        "mFreqX": float(freq[0]), "mFreqY": float(freq[1]), "mFreqZ": float(freq[2]),
    })


def magnet(time=0.5, radius=3.0):
    """The trigger child "CollectedMagnetize" of a collectible: once the
    vehicle comes within `radius`, the collectible flies to it in `time` s."""
    o = Obj("CollectedMagnetize")
    o.add("Collider", c.collider(GROUP_COLLECTIBLES, shape=c.SPHERE, ghost=True, scale=(radius, radius, radius)))
    o.add("Magnetized", {"mTimeForGetting": float(time)})
    return o


def slider(name, origin, end, scale=(0.3, 0.3, 0.3)):
    """The marker of an on/off option ("Vsync slider", "Fullscreen slider"):
    shown at `origin` (on); each toggle moves it to the other end."""
    o = Obj(name, pos=origin, scale=scale)
    o.add("Slider", {"origin": vec(origin), "end": vec(end)})
    return o
