"""Blackboard: a chalk world along x. Chalk drawings break into screws,
hammers sweep the way, a bridge of falling tiles crosses a pit, and an arena
of flying turrets and a shielded turret stays shut until all four are down.
Taken screws vanish here, rubbed out like chalk."""

import components as c
import pieces
import rigs
from pieces import checkpoint, floor, key, screw, wall
from rigs import shape
from rovlevel import Level

DESCRIPTION = "A chalk world: hammers, falling tiles and an arena"

BOARD = (0.16, 0.32, 0.24)
BOARD_DARK = (0.1, 0.2, 0.15)
CHALK = (0.92, 0.92, 0.88)
CHALK_COLORS = [(0.95, 0.6, 0.7), (0.6, 0.8, 0.95), (0.95, 0.9, 0.5), (0.7, 0.95, 0.6)]


def chalk_line(name, x0, x1, z, y=0.02):
    return shape(name, color=CHALK, pos=((x0 + x1) / 2, y, z), scale=(x1 - x0, 0.02, 0.25), plain=True)


LANE = 4.0


def arena_turret(level, name, xz):
    t = pieces.turret(level, name, (xz[0], 0.75, xz[1]), rot_y=-90.0, range_=12.0)
    t.find("Turret").components["Turret"]["mAttackTime"] = 2.0
    return pieces.on_death(t, "ArenaGate")


def arena_flyer(level, name, pos, wakes_at):
    """A flying turret hovering 3.5 above the vehicle and 16 from it, low
    and far enough to stay in the middle of the picture; its activator (6
    along the way, across the whole arena) lies at `wakes_at`, away from
    where it sleeps."""
    o = pieces.flying_turret(level, name, pos, drops=True)
    o.components["FlyingTurret"]["mHeight"] = 3.5
    o.components["FlyingTurret"]["mChasePlayer"] = {"mRadius": 16.0}
    # The activator is the turret's child: its place and size are in the
    # turret's scaled frame.
    activator = o.find("FlyingActivator")
    activator.pos = tuple((w - p) / k for w, p, k in zip(wakes_at, pos, o.scale))
    activator.components["Collider"]["Collider 0"]["mScale"] = c.vec(tuple(d / k for d, k in zip((6.0, 4.0, 39.0), o.scale)))
    return pieces.on_death(o, "ArenaGate")


def build():
    level = Level("Blackboard", DESCRIPTION, clear_color=(0.85, 0.85, 0.8), skybox="Whiteboard")
    rigs.game_level(level, start=(10.0, 0.0, 0.0), music="VEZOZE_Level_1", heading=90.0,
                    limits=((110.0, 0.0, 0.0, 400.0, 200.0),))
    # The sky is a white board: the arena's counter, drawn where no panel
    # backs it, is written in chalkboard green to be read against it.
    level.find("TurretCountText").components["Text"]["mColor"] = c.vec(BOARD_DARK)

    # Floors: the board, a pit at x 62..98 crossed on falling tiles.
    level.add(floor("BoardStart", (21.0, -1.0, 0.0), (82.0, 2.0, 22.0), color=BOARD))
    level.add(floor("BoardArena", (138.0, -1.0, 0.0), (80.0, 2.0, 40.0), color=BOARD))
    level.add(floor("BoardEnd", (206.0, -1.0, 0.0), (56.0, 2.0, 22.0), color=BOARD))
    for name, x0, x1, half in (("Start", -20.0, 62.0, 11.0), ("Arena", 98.0, 178.0, 20.0),
                               ("End", 178.0, 234.0, 11.0)):
        mid, length = (x0 + x1) / 2, x1 - x0
        level.add(wall("Frame%sBack" % name, (mid, 3.0, -half - 0.5), (length, 6.0, 1.0), color=(0.55, 0.4, 0.25)))
        level.add(wall("Frame%sFront" % name, (mid, 0.75, half + 0.5), (length, 1.5, 1.0), color=(0.55, 0.4, 0.25)))
        level.add(chalk_line("Chalk%sA" % name, x0 + 1, x1 - 1, -half + 2.0))
        level.add(chalk_line("Chalk%sB" % name, x0 + 1, x1 - 1, half - 2.0))
    level.add(wall("StartWall", (-20.5, 3.0, 0.0), (1.0, 6.0, 24.0), color=(0.55, 0.4, 0.25)))
    level.add(wall("EndWall", (234.5, 3.0, 0.0), (1.0, 6.0, 24.0), color=(0.55, 0.4, 0.25)))
    # The arena's walls: in at x 98, out through the gate at x 178; each runs
    # from the way's edge (z 11) to the arena's frame (z 20).
    for z in (-11.0, 11.0):
        side = 4.5 if z > 0 else -4.5
        level.add(wall("ArenaMouth%d" % int(z), (98.5, 3.0, z + side), (1.0, 6.0, 9.0), color=(0.55, 0.4, 0.25)))
        level.add(wall("ArenaGateSide%d" % int(z), (177.5, 3.0, z + side), (1.0, 6.0, 9.0),
                       color=(0.55, 0.4, 0.25)))

    # 1: chalk drawings that break into screws.
    level.add(checkpoint("CheckpointStart", (10.0, 0.0, 0.0), rot_y=90.0))
    for i in range(4):
        level.add(pieces.decoration(level, "Drawing%d" % i, (18.0 + 6.0 * i, 1.0, -6.0 + 12.0 * (i % 2)),
                                    scale=(2.0, 2.0, 2.0), color=CHALK_COLORS[i]))
    for i in range(3):
        level.add(screw(level, "Screw%d" % i, (20.0 + 6.0 * i, 1.0, 0.0)))

    # 2: the hammers, one after the other out of step.
    for i in range(3):
        level.add(pieces.hammer(level, "Hammer%d" % i, (40.0 + 7.0 * i, 7.5, 0.0), offset=0.6 * i,
                                color=CHALK_COLORS[i]))
    # The key lies on the checkpoint past the hammers: who takes it has
    # passed the checkpoint too. Both lie beyond the last hammer's sweep, so
    # a restart there is not struck.
    level.add(key(level, "Key0", (61.0, 1.0, 5.0)))
    level.add(checkpoint("CheckpointPit", (61.0, 0.0, 5.0), rot_y=90.0))

    # 3: the falling tiles over the pit, edge to edge from one board to the other.
    for i in range(8):
        for j, z in enumerate((-2.25, 2.25)):
            level.add(pieces.falling_floor("Tile%d_%d" % (i, j), (64.25 + 4.5 * i, -0.5, z), scale=(4.5, 1.0, 4.5),
                                           color=BOARD_DARK if (i + j) % 2 else BOARD))
    level.add(screw(level, "Screw3", (78.0, 1.5, 0.0)))

    # 4: the arena: four enemies, met one or two at a time along the lane at
    # z 4; the gate sinks when they are all down. The turrets see 12 units
    # and fire every 2 s, so a vehicle that stops to aim outlives one
    # turret and one flying turret at 20 frames a second.
    level.add(checkpoint("CheckpointArena", (102.0, 0.0, 0.0), rot_y=90.0))
    # The gate fills the whole opening between the arena's walls.
    level.add(pieces.arena_gate("ArenaGate", (177.5, 3.0, 0.0), (1.5, 6.0, 21.9), enemies=4, drop=6.5))
    # First the shielded turret: a mine breaks its shield, then it is shot.
    level.add(pieces.shield("TurretShield", (138.0, 1.5, 0.0), rot_y=90.0))
    level.add(arena_turret(level, "ArenaTurret0", (142.0, 0.0)))
    # Past it, each flying turret wakes as the vehicle reaches its
    # activator on the lane and comes at it from ahead, so it is fought
    # where it hovers, in front of the cannon.
    for i, x in enumerate((146.0, 154.0)):
        level.add(arena_flyer(level, "FlyingTurret%d" % i, (x + 14.0, 3.0, LANE), (x, 1.0, 0.0)))
    # The last turret guards the gate; from the second flying turret's
    # activator it is out of sight, so it is met after it.
    level.add(arena_turret(level, "ArenaTurret1", (174.0, LANE)))
    level.add(key(level, "Key1", (168.0, 1.0, 10.0)))
    for i in range(4):
        level.add(screw(level, "Screw%d" % (4 + i), (110.0 + 14.0 * i, 1.0, -15.0)))

    # 5: the last key, the final door, the exit.
    # Far enough past the gate that the camera behind a restarted vehicle is clear of it.
    level.add(checkpoint("CheckpointEnd", (190.0, 0.0, 0.0), rot_y=90.0))
    level.add(key(level, "Key2", (198.0, 1.0, -6.0)))
    level.add(pieces.kamikaze(level, "Kamikaze0", (204.0, 0.6, 5.0), patrol=((3, 0), (3, -4), (0, -4))))
    level.add(pieces.final_door("FinalDoor", (212.0, 3.0, 0.0), (1.5, 6.0, 21.9), color=CHALK))
    level.add(pieces.exit_door(level, "Exit", (226.0, 0.0, 0.0), "Overworld", caption="Exit",
                                 rot_y=-90.0, caption_color=BOARD_DARK))

    pieces.intro(level,
                 camera_points=[((226.0, 14.0, 24.0), 0.0), ((140.0, 24.0, 34.0), 3.5), ((60.0, 12.0, 20.0), 6.5),
                                ((2.0, 6.0, 0.0), 9.0)],
                 target_points=[((226.0, 2.0, 0.0), 0.0), ((140.0, 1.0, 0.0), 3.5), ((48.0, 2.0, 0.0), 6.5),
                                ((10.0, 1.0, 0.0), 9.0)])
    return level
