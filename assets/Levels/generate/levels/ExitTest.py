"""ExitTest: a test yard for the level exit. The vehicle faces (+z)
an exit door to "IntroTest"; driving forward into it plays the exit."""

import cinematics
import components as c
import rigs
from rovlevel import Level, Obj

DESCRIPTION = "Test level: an exit door to IntroTest"


def build():
    level = Level("ExitTest", DESCRIPTION, clear_color=(0.45, 0.6, 0.85))
    sun = level.add(Obj("Sun", pos=(10.0, 60.0, 20.0), rot=(-60.0, -20.0, 0.0)))
    sun.add("Light", c.light())
    floor = level.add(Obj("Floor", pos=(0.0, -0.5, 0.0), scale=(80.0, 1.0, 80.0), tags=["Floor"]))
    floor.add("Collider", c.collider(c.GROUP_FLOOR))
    floor.add("ModelRenderer", c.model("Cube"))
    floor.add("Material", c.material((0.45, 0.6, 0.4)))
    rigs.vehicle(level, 0.0, 0.0, 0.0)
    cinematics.exit_door(level, "IntroTest", pos=(0.0, 3.0, 4.0))
    return level
