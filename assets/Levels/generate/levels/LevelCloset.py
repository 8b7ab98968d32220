"""LevelCloset: the first level, inside a huge closet, along x. It teaches
kamikazes, turrets, a button that opens a door, a moving shelf over a gap,
screws (some carried by enemies and shoe boxes), checkpoints and the three
keys that open the final door before the exit."""

import components as c
import pieces
import rigs
from pieces import checkpoint, floor, key, screw, wall
from rigs import shape
from rovlevel import Level

DESCRIPTION = "Inside the closet: kamikazes, turrets, a button and a moving shelf"

WOOD = (0.55, 0.38, 0.22)
SHELF = (0.62, 0.47, 0.3)
CLOTHES = [(0.7, 0.2, 0.25), (0.2, 0.35, 0.65), (0.25, 0.55, 0.3), (0.75, 0.65, 0.2)]


def build():
    level = Level("LevelCloset", DESCRIPTION, clear_color=(0.12, 0.08, 0.06), skybox="Level2")
    rigs.game_level(level, start=(10.0, 0.0, 0.0), music="VEZOZE_Level_2",
                    limits=((110.0, 0.0, 0.0, 400.0, 200.0),), heading=90.0)

    # The shelves: the way runs along x with the one gap at x 82..98, crossed on
    # the moving shelf, which fills the gap's near half at one end of its ride
    # and its far half at the other, flush with the shelves.
    level.add(floor("ShelfStart", (31.0, -1.0, 0.0), (102.0, 2.0, 20.0), color=SHELF))
    level.add(floor("ShelfMiddle", (133.0, -1.0, 0.0), (70.0, 2.0, 20.0), color=SHELF))
    level.add(floor("ShelfEnd", (206.0, -1.0, 0.0), (76.0, 2.0, 20.0), color=SHELF))
    level.add(floor("KeyRoomFloor", (150.0, -1.0, -17.0), (14.0, 2.0, 14.0), color=SHELF))
    # It waits 1.5 s at each end of its 3 s ride.
    level.add(pieces.moving_platform("MovingShelf", [((86.0, -0.5, 0.0), 0.0), ((86.0, -0.5, 0.0), 1.5),
                                                      ((94.0, -0.5, 0.0), 4.5), ((94.0, -0.5, 0.0), 6.0),
                                                      ((86.0, -0.5, 0.0), 9.0)], scale=(8.0, 1.0, 8.0)))
    back_walls = {}
    for name, x0, x1 in (("Start", -20.0, 82.0), ("Middle", 98.0, 168.0), ("End", 168.0, 244.0)):
        mid, length = (x0 + x1) / 2, x1 - x0
        back_walls[name] = level.add(wall("BackWall" + name, (mid, 5.5, -10.5), (length, 11.0, 1.0), color=WOOD))
        level.add(wall("FrontRail" + name, (mid, 0.6, 10.5), (length, 1.2, 1.0), color=WOOD))
    # The key room behind the middle shelf's back wall, opened by the button.
    level.add(wall("KeyRoomBack", (150.0, 5.5, -24.5), (14.0, 11.0, 1.0), color=WOOD))
    level.add(wall("KeyRoomLeft", (142.5, 5.5, -17.5), (1.0, 11.0, 13.0), color=WOOD))
    level.add(wall("KeyRoomRight", (157.5, 5.5, -17.5), (1.0, 11.0, 13.0), color=WOOD))
    level.add(wall("StartWall", (-20.5, 5.0, 0.0), (1.0, 12.0, 22.0), color=WOOD))
    level.add(wall("EndWall", (244.5, 5.0, 0.0), (1.0, 12.0, 22.0), color=WOOD))

    # Hanging clothes along the back: the closet look.
    for i in range(16):
        x = -2.0 + 15.0 * i
        coat = level.add(shape("Coat%d" % i, color=CLOTHES[i % 4], pos=(x, 7.0, -8.5), scale=(3.0, 6.0, 1.0)))
        # The camera stops in front of a coat instead of showing its inside.
        coat.add("Collider", c.collider(c.GROUP_CAMERA, ghost=True))
        level.add(shape("Hanger%d" % i, color=(0.8, 0.8, 0.8), pos=(x, 10.2, -8.5), scale=(2.0, 0.2, 0.2)))
    level.add(shape("ClothesRail", color=(0.8, 0.8, 0.85), pos=(118.0, 10.5, -8.5), scale=(250.0, 0.3, 0.3)))

    # 1: screws and a shoe box that breaks into one more.
    level.add(checkpoint("CheckpointStart", (10.0, 0.0, 0.0), rot_y=90.0))
    for i in range(4):
        level.add(screw(level, "Screw%d" % i, (16.0 + 4.0 * i, 1.0, 3.0 - 2.0 * (i % 2))))
    level.add(pieces.decoration(level, "ShoeBox0", (20.0, 0.75, -6.0), scale=(3.0, 1.5, 2.0), color=(0.85, 0.8, 0.7)))
    level.add(pieces.decoration(level, "ShoeBox1", (26.0, 0.75, 6.0), scale=(3.0, 1.5, 2.0), color=(0.3, 0.3, 0.35)))

    # 2: kamikazes hidden in the shelf; the first key behind them.
    level.add(pieces.kamikaze(level, "Kamikaze0", (45.0, 0.6, -3.0), patrol=((5, 0), (5, 5), (0, 5))))
    level.add(pieces.kamikaze(level, "Kamikaze1", (58.0, 0.6, 3.0), patrol=((-4, 0), (-4, -5), (0, -5)),
                              drops=True))
    level.add(pieces.kamikaze(level, "Kamikaze2", (61.0, 0.6, -2.0), patrol=((4, 0), (4, 4), (0, 4))))
    level.add(key(level, "Key0", (72.0, 1.0, 0.0)))
    level.add(screw(level, "Screw4", (76.0, 1.0, 5.0)))
    # Out of the last kamikaze's reach, so that a restart here is not met by it.
    level.add(checkpoint("CheckpointGap", (77.0, 0.0, 0.0), rot_y=90.0))

    # 3: across the gap on the moving shelf, then the turrets.
    level.add(screw(level, "Screw5", (90.0, 4.0, 0.0), path_points=[((87.0, 3.0, 0.0), 0.0), ((93.0, 3.0, 0.0), 4.5),
                                                                      ((87.0, 3.0, 0.0), 9.0)]))
    # The turrets see 18 units: a restart at the checkpoint is out of their sight.
    level.add(checkpoint("CheckpointTurrets", (101.0, 0.0, 0.0), rot_y=90.0))
    level.add(pieces.turret(level, "Turret0", (121.0, 0.75, -6.0), rot_y=90.0, range_=18.0))
    level.add(pieces.turret(level, "Turret1", (130.0, 0.75, 6.0), rot_y=-90.0, drops=True, range_=18.0))
    level.add(wall("Crate0", (114.0, 1.5, 3.0), (3.0, 3.0, 3.0), color=(0.6, 0.45, 0.25)))
    level.add(wall("Crate1", (126.0, 1.5, -4.0), (3.0, 3.0, 3.0), color=(0.6, 0.45, 0.25)))
    level.add(key(level, "Key1", (138.0, 1.0, 0.0)))
    for i in range(3):
        level.add(screw(level, "Screw%d" % (6 + i), (108.0 + 8.0 * i, 1.0, 7.0)))

    # 4: the button opens the door of the key room.
    # In front of the key room's door.
    level.add(checkpoint("CheckpointButton", (150.0, 0.0, 0.0), rot_y=90.0))
    # It stays down: a door that rose again as the vehicle left the plate
    # would shut before the vehicle reached it.
    level.add(pieces.button("KeyRoomButton", (160.0, 0.0, 0.0), "KeyRoomDoor", one_push=True))
    pieces.door_in_wall(level, back_walls["Middle"], "KeyRoomDoor", 150.0, 0.0, width=8.0, height=6.0)
    level.add(key(level, "Key2", (150.0, 1.0, -18.0)))
    level.add(screw(level, "Screw9", (146.0, 1.0, -20.0)))
    level.add(screw(level, "Screw10", (154.0, 1.0, -20.0)))

    # 5: the final door opens with the three keys; the exit behind it.
    level.add(checkpoint("CheckpointEnd", (176.0, 0.0, 0.0), rot_y=90.0))
    level.add(pieces.kamikaze(level, "Kamikaze3", (190.0, 0.6, 0.0), patrol=((0, 5), (4, 5), (4, 0))))
    level.add(pieces.turret(level, "Turret2", (200.0, 0.75, -7.0), rot_y=90.0, range_=18.0))
    level.add(pieces.final_door("FinalDoor", (222.0, 4.0, 0.0), (1.5, 8.0, 19.9)))
    level.add(pieces.exit_door(level, "Exit", (236.0, 0.0, 0.0), "Overworld", caption="Exit",
                                 rot_y=-90.0))
    for i in range(3):
        level.add(screw(level, "Screw%d" % (11 + i), (228.0 + 2.0 * i, 1.0, -5.0 + 5.0 * i)))

    pieces.intro(level,
                 camera_points=[((240.0, 12.0, 18.0), 0.0), ((160.0, 14.0, 22.0), 3.0), ((80.0, 12.0, 22.0), 6.0),
                                ((2.0, 6.0, 0.0), 9.0)],
                 target_points=[((236.0, 2.0, 0.0), 0.0), ((150.0, 2.0, -10.0), 3.0), ((72.0, 1.0, 0.0), 6.0),
                                ((10.0, 1.0, 0.0), 9.0)])
    return level
