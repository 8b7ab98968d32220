"""Overworld: the hub, a long strip along x with one door per level. Each
door needs more keys than the one before; a locked door shows how many are
missing. Screws lie along the way and crates break into more."""

import components as c
import pieces
import rigs
from rovlevel import Level, Obj

DESCRIPTION = "The hub: a door to each level"

# (next level, keys needed, sign): the progression of the game.
DOORS = [
    ("LevelCloset", 0, "Closet"),
    ("Blackboard", 3, "Blackboard"),
    ("Cinta", 6, "Conveyors"),
    ("ShootingMinigame1", 6, "Shooting range"),
    ("TubeTVLevel", 9, "TV"),
    ("BossArena", 12, "Boss"),
    ("train", 13, "Station"),
]
DOOR_SPACING = 26.0
FIRST_DOOR_X = 16.0
DOOR_Z = -12.0


def door_x(index):
    return FIRST_DOOR_X + DOOR_SPACING * index


def build():
    level = Level("Overworld", DESCRIPTION, clear_color=(0.5, 0.7, 0.9), skybox="Level1")
    last_x = door_x(len(DOORS) - 1)
    durvo = rigs.game_level(level, start=(FIRST_DOOR_X, 0.0, 6.0), music="VEZOZE_Level_1",
                            limits=((last_x / 2, 0.0, 0.0, last_x + 200.0, 200.0),), keys_held=True)
    durvo.components["DurvoComponent"]["mOverworld"] = True
    # The hub's camera follows the vehicle along the strip from above and
    # swings to a door when the vehicle drives in (the pass animation).
    camera = level.find("DurvoCamera")
    del camera.components["DurvoCameraTP"]
    camera.pos = (FIRST_DOOR_X, 13.0, 22.0)
    camera.quat = rigs.quat_euler(-28.0, 0.0, 0.0)
    camera.add("OverWorldCamera", {"mMinX": 0.0, "mMaxX": last_x})

    length = last_x + 40.0
    level.add(pieces.floor("HubFloor", (length / 2 - 20.0, -1.0, 0.0), (length, 2.0, 36.0),
                           color=(0.42, 0.55, 0.36)))
    # The path's top stands a little above the grass; its body reaches down
    # into the floor, so no face of it lies in the floor's plane, and it is
    # thick enough for the sun's shadow test.
    level.add(pieces.floor("HubPath", (length / 2 - 20.0, -0.06, 4.0), (length, 0.2, 6.0),
                           color=(0.62, 0.55, 0.42)))
    level.add(pieces.wall("HubBackWall", (length / 2 - 20.0, 4.0, DOOR_Z - 2.0), (length, 8.0, 1.0),
                          color=(0.5, 0.45, 0.4)))
    level.add(pieces.wall("HubFrontFence", (length / 2 - 20.0, 0.75, 17.5), (length, 1.5, 1.0)))
    level.add(pieces.wall("HubWestWall", (-20.0, 4.0, 0.0), (1.0, 8.0, 36.0)))
    level.add(pieces.wall("HubEastWall", (length - 20.0, 4.0, 0.0), (1.0, 8.0, 36.0)))

    for i, (name, keys, sign) in enumerate(DOORS):
        door = pieces.exit_door(level, "Door" + name, (door_x(i), 0.0, DOOR_Z), name, overworld=True,
                                keys=keys, caption=sign)
        # The doors are the hub's objectives: it has no keys of its own.
        door.tags = ["Objective"]
        level.add(door)
        level.add(rigs.centred_label("Door%sKeys" % name, "%d keys" % keys if keys else "open",
                                     (door_x(i), 0.08, DOOR_Z + 3.0), scale=0.006, color=(1, 1, 1)))

    for i in range(len(DOORS) - 1):
        x = door_x(i) + DOOR_SPACING / 2
        level.add(pieces.screw(level, "HubScrew%d" % i, (x, 1.0, 6.0)))
        level.add(pieces.decoration(level, "HubCrate%d" % i, (x, 0.75, 12.0), color=(0.6, 0.4, 0.2)))
    # Trees break up the long strip.
    for i in range(len(DOORS) + 1):
        x = door_x(0) - 13.0 + DOOR_SPACING * i
        trunk = level.add(rigs.shape("HubTree%d" % i, color=(0.4, 0.27, 0.15), pos=(x, 1.5, -6.0),
                                     scale=(0.8, 3.0, 0.8)))
        trunk.child(rigs.shape("HubTree%dTop" % i, model="Sphere", color=(0.2, 0.55, 0.25), pos=(0, 1.0, 0),
                               scale=(4.0, 1.2, 4.0)))
        trunk.add("Collider", c.collider(pieces.GROUP_WALLS))
    return level
