"""IntroTest: a test yard for the level intro. On its first entry the
vehicle camera flies past "ShowLevelObject" with the letterbox bars in; a
restart does not play it again."""

import cinematics
import components as c
import rigs
from rovlevel import Level, Obj

DESCRIPTION = "Test level: an intro fly-through"

# The HUD camera looks at its own corner of the world, far below the yard.
HUD_Y = -500.0
# Ortho half height of a size-10 camera in a 16:9 window.
HUD_HALF_HEIGHT = 4.9


def letterbox_hud(level):
    """A "HUD" with its own camera and the two letterbox bars, just out of the picture.

    The bars are kept out of the vehicle camera (a renderable's camera
    list names the cameras that must not draw it)."""
    game_camera = level.find("DurvoCamera")
    hud = level.add(Obj("HUD"))
    hud_camera = hud.child(Obj("HUDCamera", pos=(0.0, HUD_Y, 0.0)))
    hud_camera.add("Camera", c.camera(kind=c.ORTHOGRAPHIC, preference=100, skybox=False))
    for name, side in (("TopBlack", 1.0), ("BottomBlack", -1.0)):
        bar = hud.child(Obj(name, pos=(0.0, HUD_Y + side * (HUD_HALF_HEIGHT + 1.05), -1.0),
                            scale=(20.0, 2.0, 0.1), tags=["BlackBars"]))
        bar.add("ModelRenderer", c.model("Cube", shader="PlaneColor", cameras=[game_camera]))
        bar.add("PlaneColor", c.plane_color(0.0, 0.0, 0.0))
    return hud


def build():
    level = Level("IntroTest", DESCRIPTION, clear_color=(0.45, 0.6, 0.85))
    sun = level.add(Obj("Sun", pos=(10.0, 60.0, 20.0), rot=(-60.0, -20.0, 0.0)))
    sun.add("Light", c.light())
    floor = level.add(Obj("Floor", pos=(0.0, -0.5, 0.0), scale=(80.0, 1.0, 80.0), tags=["Floor"]))
    floor.add("Collider", c.collider(c.GROUP_FLOOR))
    floor.add("ModelRenderer", c.model("Cube"))
    floor.add("Material", c.material((0.45, 0.6, 0.4)))
    tower = level.add(Obj("Tower", pos=(0.0, 4.0, -15.0), scale=(3.0, 8.0, 3.0)))
    tower.add("ModelRenderer", c.model("Cube"))
    tower.add("Material", c.material((0.85, 0.3, 0.2)))
    durvo = rigs.vehicle(level, 0.0, 0.0, 0.0)
    durvo.add("LevelManager", None)
    letterbox_hud(level)
    cinematics.intro(level,
                     camera_points=[((30.0, 12.0, 25.0), 0.0), ((-30.0, 12.0, 25.0), 4.0)],
                     target_points=[((0.0, 4.0, -15.0), 0.0)],
                     paused_time=1.5, bar_travel=2.0)
    # Says when the level has woken, for the tests that arrive here.
    level.add(Obj("ArrivalProbe")).add("Testing", None)
    return level
