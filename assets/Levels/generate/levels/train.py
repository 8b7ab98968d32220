"""train: the ending. A station: the vehicle drives from the platform onto
the waiting flatbed wagon; a second later the train pulls out along -z with
the vehicle on it, the station hall's door swings open, the camera rises
away from the train, the credits roll, "THE END" shows with confetti, and
the game returns to "Menu"."""

import components as c
import pieces
import rigs
from rovlevel import Level, Obj, quat_euler

DESCRIPTION = "The ending: the train, the credits and back to the menu"

# The credits are drawn by a camera of their own, far below the station.
CREDITS_Y = -2000.0
CREDITS_SIZE = 200.0
# Half height of the credits view (a 16:9 window).
CREDITS_HALF_HEIGHT = 0.4903 * CREDITS_SIZE
# The credits scroll 54 units a second for 28 seconds.
CREDITS_TRAVEL = 54.0 * 28.0
CREDITS_TEXT_SCALE = 0.12
# Rough width of one glyph at that scale, to centre the lines.
GLYPH_WIDTH = 60.0 * CREDITS_TEXT_SCALE

CREDITS = [
    ("ROVLET!", (1.0, 0.8, 0.2)),
    ("", None),
    ("A game about a small tank", (0.9, 0.9, 0.9)),
    ("and a long way home", (0.9, 0.9, 0.9)),
    ("", None),
    ("Driving, turrets and cannons", (1.0, 0.6, 0.2)),
    ("the Durvo crew", (0.9, 0.9, 0.9)),
    ("", None),
    ("Levels and cinematics", (1.0, 0.6, 0.2)),
    ("the level crew", (0.9, 0.9, 0.9)),
    ("", None),
    ("Engine and editor", (1.0, 0.6, 0.2)),
    ("the engine crew", (0.9, 0.9, 0.9)),
    ("", None),
    ("Music and sound", (1.0, 0.6, 0.2)),
    ("made with sox", (0.9, 0.9, 0.9)),
    ("", None),
    ("Fonts", (1.0, 0.6, 0.2)),
    ("Comic Neue and DejaVu", (0.9, 0.9, 0.9)),
    ("", None),
    ("Thank you for playing", (1.0, 0.8, 0.2)),
    ("", None),
    ("", None),
    ("THE END", (1.0, 0.85, 0.2)),
]


def box(name, pos, scale, colour, tags=None, shader="Phong"):
    obj = Obj(name, pos=pos, scale=scale, tags=tags)
    obj.add("ModelRenderer", c.model("Cube", shader=shader))
    if shader == "PlaneColor":
        obj.add("PlaneColor", c.plane_color(*colour))
    else:
        obj.add("Material", c.material(colour))
    return obj


def floor(name, pos, scale, colour):
    obj = box(name, pos, scale, colour, tags=["Floor"])
    obj.add("Collider", c.collider(c.GROUP_FLOOR))
    return obj


def station(level):
    level.add(floor("Ground", (0.0, -1.0, -100.0), (200.0, 2.0, 400.0), (0.35, 0.45, 0.3)))
    level.add(floor("Platform", (0.0, 0.75, 18.5), (12.0, 1.5, 43.0), (0.6, 0.58, 0.55)))
    level.add(box("PlatformEdge", (0.0, 1.52, -2.8), (12.0, 0.04, 0.4), (0.95, 0.8, 0.1)))
    for x in (-2.0, 2.0):
        level.add(box("Rail", (x, 0.1, -150.0), (0.3, 0.2, 300.0), (0.4, 0.4, 0.45)))
    for i in range(30):
        level.add(box("Sleeper", (0.0, 0.03, -2.0 - 10.0 * i), (6.0, 0.06, 1.0), (0.35, 0.25, 0.15)))
    hall = level.add(box("StationHall", (-14.0, 5.0, 18.0), (14.0, 10.0, 24.0), (0.75, 0.55, 0.4)))
    hall.add("Collider", c.collider(8))
    level.add(box("Roof", (0.0, 9.0, 18.0), (14.0, 0.5, 30.0), (0.5, 0.2, 0.15)))
    for z in (6.0, 30.0):
        level.add(box("RoofPillar", (5.5, 4.5, z), (0.6, 9.0, 0.6), (0.5, 0.2, 0.15)))
    # The hall's door swings open on its hinge when the train leaves.
    door_parent = level.add(Obj("doorParent", pos=(-6.8, 1.5, 14.0)))
    door_parent.add("OpenDoor", {"mVelocity": 0.3})
    door_parent.child(box("HallDoor", (0.0, 2.5, 2.0), (0.3, 5.0, 4.0), (0.45, 0.25, 0.1)))


def train(level):
    """The train at the platform's end: a flatbed wagon the vehicle drives onto and its engine."""
    wagon = level.add(Obj("Train", pos=(0.0, 0.0, -10.0), tags=["Floor"]))
    wagon.add("Collider", c.collider(c.GROUP_FLOOR, scale=(6.0, 1.5, 14.0), offset=(0.0, 0.75, 0.0)))
    wagon.add("MovingTrain", None)
    wagon.add("SoundSource", c.sound("Motor", source_type=0, volume=1.0, far=200.0))
    wagon.child(box("Flatbed", (0.0, 0.75, 0.0), (6.0, 1.5, 14.0), (0.3, 0.35, 0.5)))
    wagon.child(box("Engine", (0.0, 3.0, -11.0), (6.0, 6.0, 8.0), (0.75, 0.15, 0.1)))
    wagon.child(box("Cab", (0.0, 7.0, -9.0), (5.0, 2.0, 4.0), (0.2, 0.2, 0.25)))
    wagon.child(box("Chimney", (0.0, 7.5, -13.5), (1.2, 3.0, 1.2), (0.15, 0.15, 0.15)))
    for z in (-5.0, 5.0, -13.0, -9.0):
        for x in (-3.1, 3.1):
            wagon.child(Obj("Wheel", pos=(x, 0.6, z), scale=(0.4, 1.2, 1.2))).add(
                "ModelRenderer", c.model("Sphere")).add("Material", c.material((0.1, 0.1, 0.1)))


def pickups(level):
    """The last pickups: a checkpoint where the vehicle starts, screws along
    the platform, a crate with a screw and the last key on the flatbed."""
    level.add(pieces.checkpoint("PlatformCheckpoint", (0.0, 1.5, 14.0), rot_y=180.0))
    # The first one lies beyond the screws' pull from the start, so the
    # counter starts at none.
    for i, z in enumerate((5.0, 1.0, -3.0)):
        level.add(pieces.screw(level, "PlatformScrew%d" % i, (0.0, 2.5, z)))
    level.add(pieces.decoration(level, "LuggageCrate", (-4.0, 2.25, 24.0)))
    level.add(pieces.key(level, "LastKey", (0.0, 3.0, -6.0)))


def limits(level):
    """Map limits around the station, switched off when the camera takes over."""
    spots = [((0.0, -8.0, -100.0), (400.0, 2.0, 600.0)),
             ((-40.0, 5.0, 0.0), (2.0, 20.0, 120.0)),
             ((40.0, 5.0, 0.0), (2.0, 20.0, 120.0))]
    for i, (pos, scale) in enumerate(spots):
        limit = level.add(Obj("limits_%d" % i, pos=pos, scale=scale, tags=["MapLimit"]))
        limit.add("Collider", c.collider(10, ghost=True))


def credits(level):
    """The credits camera, the credits (which stop with "THE END" in the middle
    of its view), the end panel and the confetti."""
    # Over the game and the HUD; it draws only the credits' own view.
    view = level.add(Obj("EndingCreditsCamera", pos=(0.0, CREDITS_Y, 0.0)))
    view.add("Camera", c.camera(kind=c.ORTHOGRAPHIC, preference=150, skybox=False, size=CREDITS_SIZE))
    view.view = "credits"
    start_y = CREDITS_Y - CREDITS_HALF_HEIGHT - 20.0
    roll = level.add(Obj("credits", pos=(0.0, start_y, -10.0)))
    roll.view = "credits"
    # "THE END" stops in the middle of the view when the roll ends.
    last = CREDITS_Y - (start_y + CREDITS_TRAVEL)
    step = last / (len(CREDITS) - 1)
    # A dark curtain rises with the first line and stays behind the rest.
    top = CREDITS_HALF_HEIGHT + 20.0
    bottom = last - CREDITS_HALF_HEIGHT - 20.0
    curtain = roll.child(Obj("credits_curtain", pos=(0.0, (top + bottom) / 2.0, -20.0),
                             scale=(2.5 * CREDITS_SIZE, top - bottom, 1.0)))
    curtain.add("ModelRenderer", c.model("Cube", shader="PlaneColor"))
    curtain.add("PlaneColor", c.plane_color(0.04, 0.04, 0.08))
    for i, (line, colour) in enumerate(CREDITS):
        if not line:
            continue
        y = i * step
        row = roll.child(Obj("credits_%02d" % i, pos=(0.0, y - 4.0, 1.0), scale=(len(line) * GLYPH_WIDTH + 20.0, 1.0, 1.0)))
        row.add("ModelRenderer", c.model("Cube", shader="PlaneColor"))
        row.add("PlaneColor", c.plane_color(*[0.5 * v for v in colour]))
        text = roll.child(Obj("credits_text_%02d" % i, pos=(-len(line) * GLYPH_WIDTH / 2.0, y, 2.0)))
        text.add("Text", c.text(line, color=colour, scale=CREDITS_TEXT_SCALE))
    panel = level.add(Obj("theend", pos=(0.0, CREDITS_Y + 6.0, -12.0), scale=(240.0, 60.0, 1.0)))
    panel.view = "credits"
    panel.add("ModelRenderer", c.model("Cube", shader="PlaneColor"))
    panel.add("PlaneColor", c.plane_color(0.35, 0.05, 0.1))
    for i, x in enumerate((-130.0, 130.0)):
        burst = level.add(Obj("confetti_%d" % i, pos=(x, CREDITS_Y - CREDITS_HALF_HEIGHT, -5.0)))
        burst.view = "credits"
        burst.add("ParticleSystem", c.particles(
            mLoop=True, mRandomColor=True, mNumberParticlesTotal=80, mAreaRadius=10.0,
            mMinScale=c.vec(6, 6, 6), mMaxScale=c.vec(10, 10, 10), mMinScaleEnd=c.vec(4, 4, 4),
            mMaxScaleEnd=c.vec(7, 7, 7), mMinVelocity=2.0, mMaxVelocity=4.0, mMinLifeTime=1.0,
            mMaxLifeTime=2.0, mVerticalAngle=c.vec2(0, 35), mMaxSpawnTime=0.05))


def build():
    level = Level("train", DESCRIPTION, clear_color=(0.55, 0.7, 0.9))
    # On the platform, facing the train (the vehicle looks along +z when unturned).
    durvo = rigs.game_level(level, start=(0.0, 1.5, 12.0), music="VEZOZE_Level_1", skybox="Level2", limits=())
    durvo.quat = quat_euler(0.0, 180.0, 0.0)
    station(level)
    train(level)
    camera = level.find("DurvoCamera")
    camera.pos = (0.0, 6.5, 24.0)
    camera.add("EndingCamera", {"mMaxTimer": 8.0, "mMaxTimerCredits": 28.0})
    # Relative to where the camera is when the flight starts: up and back,
    # looking along the train's way.
    camera.add("Path3D", c.path([((0.0, 0.0, 0.0), 0.0), ((0.0, 20.0, 25.0), 4.0), ((0.0, 45.0, 45.0), 8.0)]))
    pickups(level)
    limits(level)
    credits(level)
    return level
