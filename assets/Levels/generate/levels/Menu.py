"""Menu: the main menu. A title cover, then the button screen over a lit
scene of the vehicle and its foes; "New game" (after a confirmation) and
"Continue" lead to the overworld."""

import components as c
import pieces
import rigs
from rigs import shape
from rovlevel import Level, Obj

DESCRIPTION = "Main menu"


def build():
    level = Level("Menu", DESCRIPTION, clear_color=(0.1, 0.1, 0.15), skybox="Level1")
    level.music("VEZOZE_Level_1", volume=0.5)
    level.use_sound("VEZOZE_Level_1.ogg")
    rigs.menu_screens(level, main_menu=True)

    # The scene behind the buttons.
    cam = Obj("CameraMenuBackground", pos=(6.0, 4.5, 14.0), rot=(-12, 20, 0))
    cam.add("Camera", c.camera(preference=0))
    level.add(cam)
    sun = Obj("Sun", pos=(-30.0, 60.0, 20.0), quat=rigs._look_quat((30.0, -60.0, -20.0)))
    sun.add("Light", c.light(ambient=(0.3, 0.3, 0.35)))
    level.add(sun)
    level.add(shape("MenuFloor", color=(0.42, 0.5, 0.38), pos=(0, -0.5, 0), scale=(120, 1, 120)))
    level.add(pieces.display_vehicle((0.0, 0.0, 2.0), rot_y=35.0))
    level.add(pieces.display_kamikaze(level, (-5.0, 1.5, -4.0)))
    base = level.add(shape("DisplayTurretBase", color=(0.3, 0.3, 0.35), pos=(7.0, 0.75, -6.0), scale=(2.0, 1.5, 2.0)))
    head = base.child(shape("DisplayTurretHead", color=(0.85, 0.55, 0.1), pos=(0, 0.8, 0), scale=(0.8, 0.8, 0.8)))
    head.child(shape("DisplayTurretGun", color=(0.1, 0.1, 0.1), pos=(0, 0.1, 0.8), scale=(0.3, 0.3, 1.2)))
    flyer = level.add(shape("DisplayFlyingTurret", model="Sphere", color=(0.2, 0.4, 0.9), pos=(2.0, 5.0, -9.0),
                            scale=1.5))
    flyer.add("FlotateComponent", {"FlotateComponent": None, "mRangeX": 0.3, "mRangeY": 0.6, "mRangeZ": 0.3,
                                   "mFreqX": 0.7, "mFreqY": 1.1, "mFreqZ": 0.5})
    flyer.child(shape("DisplayHelix", color=(0.05, 0.05, 0.05), pos=(0, 0.75, 0), scale=(2.0, 0.1, 0.25)))
    for i, (x, z) in enumerate(((3.0, 5.0), (4.5, 3.0), (-2.5, 6.0))):
        level.add(shape("DisplayScrew%d" % i, model="Screw", color=pieces.SCREW_COLOR, pos=(x, 0.8, z),
                        scale=0.9, rot=(0, 40 * i, 0)))
    level.use_model("Models/Screw.fbx")
    level.use_model("Models/Key.fbx")
    level.add(shape("DisplayKey", model="Key", color=pieces.KEY_COLOR, pos=(-2.0, 1.5, 1.0), scale=1.6,
                    rot=(0, 30, 0)))
    sparks = level.add(Obj("Sparks", pos=(-5.0, 2.5, -4.0)))
    sparks.add("ParticleSystem", c.particles(mLoop=True, mDiffuseMin=c.vec(1, 0.5, 0), mDiffuseMax=c.vec(1, 0.8, 0.1),
                                             mMaxLifeTime=1.6, mMinLifeTime=0.8, mNumberParticlesTotal=60))
    return level
