"""IntroTest: a test yard for the level intro. On its first entry the
vehicle camera flies past "ShowLevelObject" with the letterbox bars in; a
restart does not play it again."""

import cinematics
import components as c
import pieces
import rigs
from rovlevel import Level, Obj

DESCRIPTION = "Test level: an intro fly-through"


def build():
    level = Level("IntroTest", DESCRIPTION, clear_color=(0.45, 0.6, 0.85))
    floor = level.add(Obj("Floor", pos=(0.0, -0.5, 0.0), scale=(80.0, 1.0, 80.0), tags=["Floor"]))
    floor.add("Collider", c.collider(c.GROUP_FLOOR))
    floor.add("ModelRenderer", c.model("Cube"))
    floor.add("Material", c.material((0.45, 0.6, 0.4)))
    tower = level.add(Obj("Tower", pos=(0.0, 4.0, -15.0), scale=(3.0, 8.0, 3.0)))
    tower.add("ModelRenderer", c.model("Cube"))
    tower.add("Material", c.material((0.85, 0.3, 0.2)))
    rigs.game_level(level, start=(0.0, 0.0, 0.0), skybox="Level1", limits=((0.0, 0.0, 0.0, 200.0, 200.0),))
    # What every game level holds, out of the intro's way.
    level.add(pieces.checkpoint("Checkpoint0", (10.0, 0.0, 10.0)))
    level.add(pieces.key(level, "Key0", (-12.0, 1.0, 12.0)))
    level.add(pieces.screw(level, "Screw0", (12.0, 1.0, -8.0)))
    level.add(pieces.decoration(level, "Crate0", (-12.0, 0.75, -8.0)))
    cinematics.intro(level,
                     camera_points=[((30.0, 12.0, 25.0), 0.0), ((-30.0, 12.0, 25.0), 4.0)],
                     target_points=[((0.0, 4.0, -15.0), 0.0)],
                     paused_time=1.5, bar_travel=1.5)
    # Says when the level has woken, for the tests that arrive here.
    level.add(Obj("ArrivalProbe")).add("Testing", {"testingRandParameter": 0})
    return level
