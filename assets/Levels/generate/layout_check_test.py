#!/usr/bin/env python3
"""The layout check finds each kind of fault it names, in a small level
built with the generator's own pieces, and passes the same level mended."""

import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import layout_check  # noqa: E402
import pieces  # noqa: E402
import rigs  # noqa: E402
from rovlevel import Level, dumps  # noqa: E402

# The way along x, floored from x -10 to 40, and the key room beside it.
LAYOUT = {"way": [(-10.0, 40.0, -4.0, 4.0, 0.0), (16.0, 24.0, -14.0, -4.0, 0.0)], "bridges": {}}


def small_level(fault=None):
    """The vehicle at x 0, a floor to x 40, a key room behind a wall with a
    door, a checkpoint and a kamikaze; `fault` spoils one thing."""
    level = Level("Fixture", "a layout check fixture")
    rigs.game_level(level, start=(0.0, 0.0, 0.0), heading=90.0)
    level.add(pieces.floor("Floor", (15.0, -1.0, 0.0), (50.0, 2.0, 8.0)))
    if fault == "hole":
        level.find("Floor").pos, level.find("Floor").scale = (5.0, -1.0, 0.0), (30.0, 2.0, 8.0)
        level.add(pieces.floor("FloorFar", (32.0, -1.0, 0.0), (16.0, 2.0, 8.0)))
    level.add(pieces.floor("RoomFloor", (20.0, -1.0, -9.0), (8.0, 2.0, 10.0)))
    back = level.add(pieces.wall("Back", (15.0, 3.0, -4.5), (50.0, 6.0, 1.0)))
    if fault != "sealed":
        pieces.door_in_wall(level, back, "Door", 20.0, 0.0, width=4.0, height=5.0)
    level.add(pieces.key(level, "Key", (20.0, 1.0, -10.0)))
    level.add(pieces.checkpoint("Checkpoint", (4.0, 0.0, 0.0), rot_y=90.0))
    kamikaze_x = 9.0 if fault == "kamikaze" else 34.0
    level.add(pieces.kamikaze(level, "Kamikaze", (kamikaze_x, 0.6, 2.0), patrol=((2, 0),), trigger=6.0))
    if fault == "plane":
        level.add(pieces.floor("Patch", (10.0, -0.5, 0.0), (4.0, 1.0, 4.0), color=(0.9, 0.1, 0.1)))
    if fault == "camera":
        level.add(pieces.wall("Pillar", (-2.0, 2.0, 0.0), (1.0, 4.0, 1.0)))
    return level


class LayoutCheckTest(unittest.TestCase):
    def faults(self, fault=None):
        level = small_level(fault)
        with tempfile.TemporaryDirectory() as assets:
            os.makedirs(os.path.join(assets, "Levels"))
            with open(os.path.join(assets, "Levels", "Fixture.json"), "w") as f:
                f.write(dumps(level.level_json()))
            return layout_check.check(assets, "Fixture", LAYOUT)

    def test_the_sound_level_passes(self):
        self.assertEqual(self.faults(), [])

    def test_each_fault_is_found(self):
        cases = [
            ("sealed", "cannot reach Key"),
            ("hole", "has no floor from x"),
            ("kamikaze", "sets off Kamikaze"),
            ("plane", "show a face in one plane"),
            ("camera", "hides the vehicle"),
        ]
        for fault, words in cases:
            with self.subTest(fault=fault):
                found = self.faults(fault)
                self.assertTrue(any(words in f for f in found), "%s: %s" % (fault, found))


if __name__ == "__main__":
    unittest.main()
