"""Cinta: the conveyor works, climbing. Belts carry the vehicle (or push
against it), lifts ride between the floors, a crane sweeps the second
floor, and a button drops a crane's load onto a second button that opens
the key room. Screws float and fly to the vehicle."""

import components as c
import pieces
import rigs
from pieces import checkpoint, floor, key, screw, wall
from rigs import shape
from rovlevel import Level

DESCRIPTION = "Conveyor works: belts, lifts and cranes, climbing"

STEEL = (0.4, 0.42, 0.45)
STEEL_DARK = (0.28, 0.3, 0.33)
YELLOW = (0.9, 0.7, 0.1)

# The floors climb: (name, first x, last x, top y).
FLOORS = [("Ground", -20.0, 60.0, 0.0), ("First", 66.0, 126.0, 10.0), ("Second", 132.0, 196.0, 20.0),
          ("Top", 202.0, 256.0, 30.0)]


def floating_screw(level, name, pos):
    o = screw(level, name, pos)
    o.add("FlotateComponent", {"FlotateComponent": None, "mRangeX": 0.0, "mRangeY": 0.6, "mRangeZ": 0.8,
                               "mFreqX": 0.0, "mFreqY": 1.3, "mFreqZ": 0.7})
    return o


def lift(name, x, bottom, top):
    """A lift between two floors: it waits a moment at each end."""
    return pieces.moving_platform(name, [((x, bottom, 0.0), 0.0), ((x, bottom, 0.0), 2.0), ((x, top, 0.0), 6.0),
                                         ((x, top, 0.0), 8.0), ((x, bottom, 0.0), 12.0)],
                                  scale=(6.0, 1.0, 8.0), color=YELLOW)


def build():
    level = Level("Cinta", DESCRIPTION, clear_color=(0.3, 0.3, 0.35), skybox="Level3")
    rigs.game_level(level, start=(0.0, 0.0, 0.0), music="VEZOZE_Level_2", heading=90.0,
                    limits=((120.0, 0.0, 0.0, 400.0, 200.0),))

    for name, x0, x1, y in FLOORS:
        mid, length = (x0 + x1) / 2, x1 - x0
        level.add(floor("Floor" + name, (mid, y - 1.0, 0.0), (length, 2.0, 20.0), color=STEEL))
        level.add(wall("Back" + name, (mid, y + 4.0, -10.5), (length, 8.0, 1.0), color=STEEL_DARK))
        level.add(wall("Rail" + name, (mid, y + 0.6, 10.5), (length, 1.2, 1.0), color=YELLOW))
        # Pillars carry the floor above the ground.
        if y > 0:
            for px in (x0 + 4.0, x1 - 4.0):
                for pz in (-8.0, 8.0):
                    level.add(shape("Pillar%s%d_%d" % (name, int(px), int(pz)), color=STEEL_DARK,
                                    pos=(px, y / 2 - 1.0, pz), scale=(1.5, y, 1.5)))
    level.add(wall("StartWall", (-20.5, 4.0, 0.0), (1.0, 8.0, 22.0), color=STEEL_DARK))
    level.add(wall("EndWall", (256.5, 34.0, 0.0), (1.0, 8.0, 22.0), color=STEEL_DARK))

    # Ground: a belt carries the vehicle toward the first lift.
    level.add(checkpoint("CheckpointStart", (0.0, 0.0, 0.0), rot_y=90.0))
    level.add(pieces.conveyor("BeltGround", (28.0, -0.4, 4.0), 36.0, rot_y=90.0, speed=300.0))
    for i in range(4):
        level.add(floating_screw(level, "Screw%d" % i, (16.0 + 9.0 * i, 1.5, 4.0)))
    level.add(pieces.kamikaze(level, "Kamikaze0", (40.0, 0.6, -5.0), patrol=((6, 0), (6, 3), (0, 3))))
    level.add(lift("LiftFirst", 63.0, -0.5, 9.5))
    level.add(screw(level, "Screw4", (63.0, 12.0, 6.0)))

    # First floor: a crane sweeps the way; a belt pushes back.
    level.add(checkpoint("CheckpointFirst", (70.0, 10.0, 0.0), rot_y=90.0))
    # The crane stands in the middle of the way, its hinge sunk into the
    # floor so that the load sweeps low enough to strike the vehicle, and
    # its arm short enough to keep the load off the back wall and the rail.
    level.add(pieces.rotating_crane("Crane0", (92.0, 8.3, 0.0), arm=8.5, speed=0.015))
    level.add(pieces.conveyor("BeltFirst", (104.0, 9.6, -3.0), 24.0, rot_y=90.0, speed=250.0, forward=False))
    level.add(pieces.turret(level, "Turret0", (120.0, 10.75, 6.0), rot_y=-90.0, drops=True))
    level.add(key(level, "Key0", (116.0, 11.0, -4.0)))
    for i in range(3):
        level.add(floating_screw(level, "Screw%d" % (5 + i), (80.0 + 12.0 * i, 12.0, 5.0)))
    level.add(lift("LiftSecond", 129.0, 9.5, 19.5))

    # Second floor: the button drops the crane's load on the far button,
    # which opens the key room.
    level.add(checkpoint("CheckpointSecond", (136.0, 20.0, 0.0), rot_y=90.0))
    level.add(pieces.button("DropButton", (148.0, 20.0, 5.0), "HangingLoad", one_push=True))
    level.add(pieces.falling_crane("HangingLoad", (164.0, 20.0, 5.0), height=9.0))
    level.add(shape("HangingJib", color=YELLOW, pos=(164.0, 31.0, -2.0), scale=(1.0, 1.0, 16.0)))
    level.add(shape("HangingMast", color=YELLOW, pos=(164.0, 25.5, -9.0), scale=(1.2, 11.0, 1.2)))
    level.add(pieces.button("LoadButton", (164.0, 20.0, 5.0), "KeyRoomDoor", one_push=True,
                            color=(0.2, 0.5, 0.9), group=pieces.GROUP_PROPS))
    level.add(floor("KeyRoomFloor", (180.0, 19.0, -17.0), (12.0, 2.0, 14.0), color=STEEL))
    level.add(wall("KeyRoomBack", (180.0, 24.0, -24.5), (12.0, 8.0, 1.0), color=STEEL_DARK))
    level.add(wall("KeyRoomLeft", (173.5, 24.0, -17.5), (1.0, 8.0, 13.0), color=STEEL_DARK))
    level.add(wall("KeyRoomRight", (186.5, 24.0, -17.5), (1.0, 8.0, 13.0), color=STEEL_DARK))
    pieces.door_in_wall(level, level.find("BackSecond"), "KeyRoomDoor", 180.0, 20.0, width=6.0, height=6.0,
                        color=(0.6, 0.2, 0.15))
    level.add(key(level, "Key1", (180.0, 21.0, -18.0)))
    level.add(pieces.flying_turret(level, "FlyingTurret0", (188.0, 23.0, 0.0), drops=True))
    level.add(lift("LiftTop", 199.0, 19.5, 29.5))

    # Top floor: a belt to the last key, the final door and the exit.
    level.add(checkpoint("CheckpointTop", (206.0, 30.0, 0.0), rot_y=90.0))
    level.add(pieces.conveyor("BeltTop", (220.0, 29.6, 0.0), 20.0, rot_y=90.0, speed=300.0))
    level.add(key(level, "Key2", (232.0, 31.0, -5.0)))
    level.add(pieces.final_door("FinalDoor", (240.0, 34.0, 0.0), (1.5, 8.0, 19.9), color=YELLOW))
    level.add(pieces.exit_door(level, "Exit", (250.0, 30.0, 0.0), "Overworld", caption="Exit",
                                 rot_y=-90.0))
    for i in range(3):
        level.add(floating_screw(level, "Screw%d" % (8 + i), (210.0 + 8.0 * i, 32.0, 6.0)))

    pieces.intro(level,
                 camera_points=[((250.0, 44.0, 26.0), 0.0), ((180.0, 34.0, 30.0), 3.0), ((100.0, 24.0, 28.0), 6.0),
                                ((-8.0, 6.0, 0.0), 9.0)],
                 target_points=[((250.0, 31.0, 0.0), 0.0), ((164.0, 21.0, 0.0), 3.0), ((92.0, 11.0, 0.0), 6.0),
                                ((0.0, 1.0, 0.0), 9.0)])
    return level
