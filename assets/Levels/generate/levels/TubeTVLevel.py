"""TubeTVLevel: a long living room with two old televisions. In front of a
television the action button (E, or A on a controller) takes the vehicle
into the TV world: the picture turns into an old tube's, the room's
furniture vanishes and the TV world's neon pieces appear in the same
space; the action again in front of a television brings it back.

The way through needs both worlds: a brick wall of the room (normal world
only) stands across the room behind the first television, and a neon wall
(TV world only) behind the second. A key waits in each world, the third at
the end by the exit. In the TV world a basket ball waits on its court (a
button puts it back on its spot) and fireworks start when touched."""

import cinematics
import components as c
import pieces
import rigs
from rovlevel import Level, Obj, quat_euler, vec2

NAME = "TubeTVLevel"
DESCRIPTION = "The TV world: drive into the television and back to get through"

GROUP_PROPS = 11
GROUP_TRIGGERS = 10

ROOM_START_X, ROOM_END_X = -30.0, 92.0
ROOM_HALF_WIDTH = 20.0
WALL_A_X = 30.0
WALL_B_X = 62.0

BRICK = (0.75, 0.22, 0.15)
SOFA = (0.9, 0.45, 0.1)
NEON = (0.2, 1.0, 0.35)
NEON_PINK = (1.0, 0.2, 0.8)


def in_world(obj, tv_world):
    """Makes `obj` (and its subtree) belong to the TV world or the normal one."""
    obj.add("SingleWorldObject", {"mInTVWorld": bool(tv_world)})
    return obj


def television(level, name, x):
    """A television against the back wall with its portal in front of the
    screen and the button prompt floating over the portal."""
    tv = Obj(name, pos=(x, 4.0, -ROOM_HALF_WIDTH + 4.0), scale=(10.0, 10.0, 10.0))
    tv.add("ModelRenderer", c.model("Television") | {"mMaterialFromLoad": True})
    tv.add("Collider", c.collider(pieces.GROUP_WALLS, scale=(1.0, 0.9, 0.7)))
    level.add(tv)
    portal = Obj(name + "Portal", pos=(x, 2.0, -ROOM_HALF_WIDTH + 11.0))
    portal.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, scale=(8.0, 4.0, 5.0)))
    portal.add("TVPortal", None)
    level.add(portal)
    prompt = Obj(name + "Prompt", pos=(x, 7.0, -ROOM_HALF_WIDTH + 11.0), scale=(1.6, 1.6, 1.6))
    prompt.add("ModelRenderer", c.model("PortalMarkerE", visible=False) | {"mMaterialFromLoad": True})
    prompt.add("PortalMarker", None)
    level.add(prompt)


def room(level):
    length = ROOM_END_X - ROOM_START_X
    mid_x = (ROOM_START_X + ROOM_END_X) / 2.0
    w = ROOM_HALF_WIDTH
    level.add(pieces.floor("Floor", (mid_x, -0.5, 0.0), (length, 1.0, 2.0 * w), color=(0.5, 0.4, 0.3)))
    level.add(pieces.wall("WallBack", (mid_x, 4.0, -w - 0.5), (length, 8.0, 1.0), color=(0.55, 0.6, 0.5)))
    level.add(pieces.wall("WallFront", (mid_x, 4.0, w + 0.5), (length, 8.0, 1.0), color=(0.55, 0.6, 0.5)))
    level.add(pieces.wall("WallStart", (ROOM_START_X - 0.5, 4.0, 0.0), (1.0, 8.0, 2.0 * w + 2.0)))
    level.add(pieces.wall("WallEnd", (ROOM_END_X + 0.5, 4.0, 0.0), (1.0, 8.0, 2.0 * w + 2.0)))
    # The two walls of the puzzle, each solid in one world only.
    level.add(in_world(pieces.wall("BrickWall", (WALL_A_X, 4.0, 0.0), (1.5, 8.0, 2.0 * w), color=BRICK), False))
    neon_wall = rigs.shape("NeonWall", color=NEON_PINK, pos=(WALL_B_X, 4.0, 0.0), scale=(1.5, 8.0, 2.0 * w),
                           plain=True)
    neon_wall.add("Collider", c.collider(pieces.GROUP_WALLS))
    level.add(in_world(neon_wall, True))


def living_room(level):
    """Furniture of the first part, hidden while the vehicle is beyond it."""
    region = Obj("LivingRoom")
    region.add("UpdateOptimizer", {"mMinRange": vec2(ROOM_START_X, -ROOM_HALF_WIDTH),
                                   "mMaxRange": vec2(WALL_A_X, ROOM_HALF_WIDTH)})
    region.child(rigs.shape("Rug", color=(0.55, 0.15, 0.2), pos=(-8.0, 0.02, 6.0), scale=(14.0, 0.04, 9.0)))
    region.child(rigs.shape("Bookshelf", color=(0.4, 0.25, 0.12), pos=(-25.0, 3.0, -17.0), scale=(6.0, 6.0, 2.0)))
    sofa = region.child(in_world(Obj("Sofa", pos=(-10.0, 0.0, 15.0)), False))
    sofa.child(rigs.shape("SofaSeat", color=SOFA, pos=(0, 0.8, 0), scale=(8.0, 1.6, 3.0)))
    sofa.child(rigs.shape("SofaBack", color=SOFA, pos=(0, 2.2, 1.2), scale=(8.0, 2.8, 0.8)))
    lamp = region.child(in_world(Obj("Lamp", pos=(20.0, 0.0, 14.0)), False))
    lamp.child(rigs.shape("LampPole", color=(0.3, 0.3, 0.3), pos=(0, 2.5, 0), scale=(0.3, 5.0, 0.3)))
    lamp.child(rigs.shape("LampShade", model="Sphere", color=(1.0, 0.9, 0.6), pos=(0, 5.2, 0), scale=(1.6, 1.2, 1.6)))
    # The TV world's side of the same space: neon pillars.
    for i, (x, z) in enumerate(((-18.0, -8.0), (-2.0, 10.0), (16.0, -6.0), (24.0, 12.0))):
        # Neon glows whichever way the light falls: a flat colour.
        pillar = rigs.shape("NeonPillar%d" % i, color=NEON, pos=(x, 3.0, z), scale=(1.5, 6.0, 1.5), plain=True)
        region.child(in_world(pillar, True))
    level.add(region)


def court(level):
    """Between the two walls: the basket court and fireworks of the TV world,
    an armchair of the room."""
    level.use_model("Models/BasketHoop.fbx")
    level.use_model("Models/Rocket.fbx")
    region = Obj("Court")
    region.add("UpdateOptimizer", {"mMinRange": vec2(WALL_A_X, -ROOM_HALF_WIDTH),
                                   "mMaxRange": vec2(WALL_B_X, ROOM_HALF_WIDTH)})
    hoop = Obj("Hoop", pos=(46.0, 6.0, ROOM_HALF_WIDTH - 1.0), rot=(0, 180, 0), scale=(5.0, 5.0, 5.0))
    hoop.add("ModelRenderer", c.model("BasketHoop") | {"mMaterialFromLoad": True})
    region.child(in_world(hoop, True))
    for i, (x, z) in enumerate(((36.0, 12.0), (56.0, 12.0))):
        line = rigs.shape("CourtLine%d" % i, color=NEON, pos=(x, 0.02, 4.0), scale=(0.4, 0.04, 24.0), plain=True)
        region.child(in_world(line, True))
    armchair = region.child(in_world(Obj("Armchair", pos=(38.0, 0.0, 14.0)), False))
    armchair.child(rigs.shape("ArmchairSeat", color=SOFA, pos=(0, 0.8, 0), scale=(3.0, 1.6, 3.0)))
    armchair.child(rigs.shape("ArmchairBack", color=SOFA, pos=(0, 2.2, 1.2), scale=(3.0, 2.8, 0.8)))
    level.add(region)

    # The ball and its spot, outside the regions so they never hide on their own.
    ball = rigs.shape("BasketBall", model="Sphere", color=(0.95, 0.45, 0.1), pos=(46.0, 1.5, 8.0),
                      scale=(2.0, 2.0, 2.0))
    ball.add("Collider", c.collider(GROUP_PROPS, shape=c.SPHERE, scale=(0.5, 0.5, 0.5)))
    ball.add("RigidBody", c.rigid_body(gravity=30.0, drag=0.98))
    level.add(in_world(ball, True))
    spot = Obj("BallSpot", pos=(46.0, 1.5, 8.0))
    spot.add("BasketBallSpawner", None)
    level.add(spot)
    level.add(in_world(pieces.button("BallButton", (38.0, 0.0, -6.0), "BallSpot"), True))

    # The second one stands in the way from the second television.
    for i, (x, z) in enumerate(((52.0, -15.0), (56.0, -9.0), (-22.0, 12.0))):
        level.add(in_world(firework("Firework%d" % i, (x, 0.0, z)), True))


def firework(name, pos):
    """A rocket that starts looping (rise, burst, rest) once the vehicle touches it."""
    rocket = Obj(name, pos=(pos[0], pos[1] + 1.5, pos[2]), scale=(3.0, 3.0, 3.0))
    rocket.add("ModelRenderer", c.model("Rocket") | {"mMaterialFromLoad": True})
    rocket.add("Collider", c.collider(GROUP_TRIGGERS, ghost=True, scale=(1.0, 1.3, 1.0)))
    rocket.add("Firework", None)
    sparks = rocket.child(Obj("Particles", pos=(0, -0.5, 0)))
    sparks.add("ParticleSystem", c.particles(mLoop=True, mAreaRadius=0.3, mNumberParticlesTotal=30,
                                             mDiffuseMin=c.vec(1.0, 0.6, 0.1), mDiffuseMax=c.vec(1.0, 1.0, 0.5),
                                             mDirection=c.vec(0, -1, 0), mMaxVelocity=0.1))
    return rocket


def keys_and_extras(level):
    """Three keys: one only in the TV world, one only in the room, one by
    the exit; screws, crates and checkpoints as every level keeps them."""
    # A unit above the floor, like every level's keys: higher, the key's box
    # rose clear of the vehicle at the top of its bob.
    level.add(in_world(pieces.key(level, "TvKey", (-22.0, 1.0, -4.0)), True))
    level.add(in_world(pieces.key(level, "RoomKey", (52.0, 1.0, 14.0)), False))
    level.add(pieces.key(level, "ExitKey", (80.0, 1.0, 0.0)))
    for i, (x, z) in enumerate(((-5.0, -14.0), (42.0, -15.0), (74.0, 14.0))):
        level.add(pieces.screw(level, "Screw%d" % i, (x, 1.0, z)))
    for i, (x, z) in enumerate(((5.0, 16.0), (70.0, -15.0))):
        level.add(pieces.decoration(level, "Crate%d" % i, (x, 0.75, z)))
    level.add(pieces.checkpoint("Checkpoint0", (0.0, 0.0, 0.0), rot_y=90.0))
    level.add(pieces.checkpoint("Checkpoint1", (WALL_A_X + 5.0, 0.0, 0.0), rot_y=90.0))
    cinematics.exit_door(level, "Overworld", (ROOM_END_X - 4.0, 0.0, 0.0), scale=(1.0, 6.0, 6.0))


def build():
    level = Level(NAME, DESCRIPTION, clear_color=(0.2, 0.2, 0.25))
    level.use_model("Models/Television.fbx")
    level.use_model("Models/PortalMarker.fbx")
    level.use_model("Models/PortalMarkerE.fbx")
    durvo = rigs.game_level(level, start=(0.0, 0.0, 0.0), music="VEZOZE_Level_1", skybox="Level3")
    durvo.quat = quat_euler(0.0, 90.0, 0.0)
    durvo.add("TubeTVLevelManager", None)
    room(level)
    television(level, "Television", 10.0)
    television(level, "SecondTelevision", 46.0 - 4.0)
    living_room(level)
    court(level)
    keys_and_extras(level)
    cinematics.intro(level,
                     camera_points=[((-25.0, 20.0, 18.0), 0.0), ((30.0, 22.0, 18.0), 3.0), ((85.0, 18.0, 16.0), 6.0)],
                     target_points=[((10.0, 3.0, -12.0), 0.0), ((42.0, 3.0, -12.0), 3.0), ((88.0, 3.0, 0.0), 6.0)])
    return level
