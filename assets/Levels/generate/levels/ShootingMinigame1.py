"""ShootingMinigame1: a shooting range along x. Boards (1 point) stand,
spin or slide across the range; planes (3 points) fly across it above;
some of each give seconds back to the countdown. Bringing every target
down, or reaching the pass mark when the time runs out, shows the final
portal back to the overworld; missing it destroys the vehicle (the HUD
says why) and the range starts again. Two keys appear at the end on the way
to the portal: one for passing, a hidden one for a high score.

Laid out for a player at 20 frames a second: a shot flies 60 units a
second, so every target stands or crosses within 15..25 units of a spot the
vehicle can drive to, boards near the crosshair's height and slow enough
to cross its line in the flight of a shot, planes low and slow. The HUD
tells the pass mark and what each kind of target is worth."""

import cinematics
import components as c
import pieces
import rigs
from rovlevel import Level, Obj, quat_euler, vec

NAME = "ShootingMinigame1"
DESCRIPTION = "Shooting range: bring every target down before the time runs out"

MINIMUM_SCORE = 12
SECRET_KEY_SCORE = 20
MINIGAME_TIME = 90.0
TIME_AFTER_END = 2.6
BONUS_SECONDS = 3.0

GROUP_PORTAL = 15
GROUP_MINIGAME = 16

BOARD, PLANE = 0, 1

# The range: the vehicle starts at the origin looking along +x.
RANGE_START_X, RANGE_END_X = -20.0, 170.0
RANGE_HALF_WIDTH = 30.0
PORTAL_POS = (155.0, 0.0, 16.0)
# The vehicle waits in front of the portal, turned to it (it faces +z there).
FINAL_POSITION = (155.0, 0.0, 2.0)


def target_model(name):
    # The model's own colours; the outline turns green when the target is hit.
    return c.model(name, outline=True) | {"mMaterialFromLoad": True}


def board(name, pos, scale=2.5, rotate=False, bonus=False, slide=None):
    """A round board facing the vehicle's side of the range; `slide` =
    (z amplitude, seconds) makes it glide across the range and back."""
    o = Obj(name, pos=pos, rot=(0, -90, 0), scale=scale, tags=["MinigameTarget"])
    o.add("ModelRenderer", target_model("ShootingBoard"))
    # An axis-aligned box does not turn with the board; deep along x, the
    # way the shots fly, so that a fast bullet at a low frame rate cannot
    # step over it.
    o.add("Collider", c.collider(GROUP_MINIGAME, ghost=True, scale=(3.0, 1.0, 1.0)))
    o.add("MinigameTarget", {"mRotate": rotate, "mTargetType": BOARD,
                             "AddTimer": BONUS_SECONDS if bonus else 0.0, "AddToTimer": bonus})
    if slide:
        amplitude, seconds = slide
        x, y, z = pos
        o.add("Path3D", c.path([((x, y, z - amplitude), 0.0), ((x, y, z + amplitude), seconds)]))
    if bonus:
        o.child(bonus_badge(name))
    return o


def bonus_badge(name):
    """A gold clock face over a target that gives seconds back."""
    badge = rigs.shape(name + "Bonus", model="Sphere", color=(1.0, 0.8, 0.1), pos=(0, 0.75, 0),
                       scale=(0.3, 0.3, 0.1))
    badge.components["Material"]["mShininess"] = 64.0
    return badge


def plane(name, x0, x1, height, z, seconds, bonus=False, scale=2.5):
    """A plane flying a lane of the range at `height`: along x from `x0` to
    `x1` over the lane at `z` and back, so a shot along the lane meets it
    wherever it is."""
    start, end = (x0, height, z), (x1, height, z)
    o = Obj(name, pos=start, scale=scale, tags=["MinigameTarget"])
    o.add("ModelRenderer", target_model("ShootingPlane"))
    o.add("Collider", c.collider(GROUP_MINIGAME, ghost=True, scale=(2.4, 0.9, 2.0)))
    o.add("MinigameTarget", {"mRotate": False, "mTargetType": PLANE,
                             "AddTimer": BONUS_SECONDS if bonus else 0.0, "AddToTimer": bonus})
    o.add("Path3D", c.path([(start, 0.0), (end, seconds)], change_orientation=True))
    helix = o.child(Obj(name + "Propeller", pos=(0, 0, 0.72), scale=(1, 1, 1)))
    helix.add("ModelRenderer", c.model("Propeller") | {"mMaterialFromLoad": True})
    helix.add("MinigamePlaneHelix", {"mRotationVelocity": 900.0, "mAxisX": False, "mAxisY": False,
                                     "mAxisZ": True})
    if bonus:
        o.child(bonus_badge(name))
    return o


def targets(level):
    level.use_model("Models/ShootingBoard.fbx")
    level.use_model("Models/ShootingPlane.fbx")
    level.use_model("Models/Propeller.fbx")
    # The first board stands straight ahead of the start; the others stand
    # beside the middle of the range or slide across it, a few units apart.
    boards = [
        board("Board0", (22.0, 1.8, 0.0)),
        board("Board1", (30.0, 2.0, -7.0)),
        board("Board2", (34.0, 2.0, 7.0), rotate=True),
        board("Board3", (44.0, 2.2, 0.0), slide=(8.0, 4.0)),
        board("Board4", (52.0, 1.8, -8.0), bonus=True),
        board("Board5", (58.0, 2.2, 8.0), rotate=True),
        board("Board6", (68.0, 2.2, 0.0), slide=(9.0, 4.5), bonus=True),
        board("Board7", (76.0, 1.8, 8.0)),
        board("Board8", (84.0, 2.2, -8.0), rotate=True, bonus=True),
        board("Board9", (94.0, 2.2, 0.0), slide=(10.0, 4.0)),
    ]
    # Planes fly low and slowly up and down lanes beside the middle, above
    # the boards: a little aim above the boards' line along a lane meets
    # them anywhere on it.
    planes = [
        plane("Plane0", 40.0, 70.0, 4.5, -4.0, 7.0),
        plane("Plane1", 55.0, 85.0, 4.5, 4.0, 7.0, bonus=True),
        plane("Plane2", 70.0, 100.0, 4.5, -4.0, 7.0),
        plane("Plane3", 85.0, 115.0, 4.5, 4.0, 7.0, bonus=True),
        plane("Plane4", 100.0, 130.0, 4.5, -4.0, 7.0),
    ]
    for o in boards + planes:
        level.add(o)


def range_geometry(level):
    length = RANGE_END_X - RANGE_START_X
    mid_x = (RANGE_START_X + RANGE_END_X) / 2.0
    w = RANGE_HALF_WIDTH
    level.add(pieces.floor("Floor", (mid_x, -0.5, 0.0), (length, 1.0, 2.0 * w)))
    level.add(pieces.wall("WallNorth", (mid_x, 3.0, -w - 0.5), (length, 6.0, 1.0)))
    level.add(pieces.wall("WallSouth", (mid_x, 3.0, w + 0.5), (length, 6.0, 1.0)))
    level.add(pieces.wall("WallBack", (RANGE_START_X - 0.5, 3.0, 0.0), (1.0, 6.0, 2.0 * w + 2.0)))
    level.add(pieces.wall("WallEnd", (RANGE_END_X + 0.5, 6.0, 0.0), (1.0, 12.0, 2.0 * w + 2.0),
                          color=(0.55, 0.3, 0.25)))
    # Lane stripes every 20 units show how far each target stands.
    for i, x in enumerate(range(20, 160, 20)):
        level.add(rigs.shape("Stripe%d" % i, color=(0.9, 0.9, 0.85), pos=(float(x), 0.01, 0.0),
                             scale=(0.4, 0.02, 2.0 * w - 2.0)))
    # The firing line behind the start.
    level.add(rigs.shape("FiringLine", color=(0.85, 0.2, 0.15), pos=(6.0, 0.02, 0.0),
                         scale=(0.6, 0.02, 2.0 * w - 2.0)))


def hud_counters(level):
    """The countdown and the two counters with their icons, on the HUD. They
    go before the HUD's own children: the cinematics take its last child
    for a letterbox bar."""
    hud = level.find("HUD")
    z = -10.0
    timer = rigs.label("TimerHUD", "0:00", (-0.9, 3.8, z), scale=0.008)
    timer.add("MinigameTimer", {"mFinishTime": MINIGAME_TIME, "mTimeAfterEnd": TIME_AFTER_END})
    board_icon = Obj("BoardHUD", pos=(-8.1, 2.2, z), scale=(0.8, 0.8, 0.8))
    board_icon.add("ModelRenderer", c.model("ShootingBoard") | {"mMaterialFromLoad": True})
    boards = rigs.label("BoardCounter", "0/0", (-7.5, 2.0, z), scale=0.005)
    boards.add("MinigameHUD", {"mTargetType": BOARD})
    plane_icon = Obj("PlaneHUD", pos=(-8.1, 1.1, z), rot=(20, 60, 0), scale=(0.7, 0.7, 0.7))
    plane_icon.add("ModelRenderer", c.model("ShootingPlane") | {"mMaterialFromLoad": True})
    planes = rigs.label("PlaneCounter", "0/0", (-7.5, 0.9, z), scale=0.005)
    planes.add("MinigameHUD", {"mTargetType": PLANE})
    # What the player must do: the pass mark and the worth of each kind,
    # under the counters; the reason of a failed time-up in the middle,
    # over the floor, where red reads better than on the orange sky.
    rules_colour = (1.0, 0.95, 0.6)
    pass_mark = rigs.label("PassMarkText", "Pass: %d points" % MINIMUM_SCORE, (-8.3, -0.2, z), scale=0.0045,
                           color=rules_colour)
    worth = rigs.label("PointsText", "Board 1 point, plane 3", (-8.3, -0.8, z), scale=0.0035, color=rules_colour)
    time_up = rigs.centred_label("TimeUpText", "Time up: fewer than %d points" % MINIMUM_SCORE, (0.0, 0.4, z),
                                 scale=0.007, visible=False, color=(1.0, 0.15, 0.1))
    hud.children[0:0] = [timer, board_icon, boards, plane_icon, planes, pass_mark, worth, time_up]


def final_portal(level):
    """"FinalPortal": hidden until the minigame's showcase names it; then the
    camera cuts to it, the vehicle waits in front of it and, once freed, can
    drive through it back to the overworld."""
    level.use_model("Models/PortalRing.fbx")
    o = Obj("FinalPortal", pos=(PORTAL_POS[0], PORTAL_POS[1] + 4.0, PORTAL_POS[2]), scale=(8.0, 8.0, 8.0))
    o.add("ModelRenderer", c.model("PortalRing") | {"mMaterialFromLoad": True})
    o.add("Collider", c.collider(GROUP_PORTAL, ghost=True, scale=(0.8, 0.8, 0.3)))
    o.add("MinigamePortal", {"mFinalPosition": vec(FINAL_POSITION)})
    cinematics.equip_exit(level)
    o.add("ChangeLevelCollision", {"mNextLevel": "Overworld", "mOverworld": False, "mScrewsNeeded": 0})
    sparks = o.child(Obj("Particles", pos=(0, 0, 0), scale=(0.125, 0.125, 0.125)))
    sparks.add("ParticleSystem", c.particles(mLoop=True, mAreaRadius=3.0, mNumberParticlesTotal=40,
                                             mDiffuseMin=vec(0.6, 0.3, 1.0), mDiffuseMax=vec(0.9, 0.7, 1.0),
                                             mMaxVelocity=0.08, mMinVelocity=0.02))
    level.add(o)
    # The cut to the portal: from behind the waiting vehicle, looking through
    # it at the portal (the camera looks along its -z, so it turns half round).
    cinematics.showcase_camera(level, "FinalPortal", (PORTAL_POS[0], 5.0, -14.0), (0.0, 180.0, 0.0), 3.0)


def keys(level):
    """The reward keys: one for passing, a hidden one for a high score;
    both appear only when the minigame ends."""
    # Both on the way from the waiting place to the portal. Their pick-up
    # boxes are wide and deep: the first key's save can hold up a slow frame,
    # and the next frame must not carry the vehicle past the second.
    for name, ahead, score in (("PrizeKey", 4.5, MINIMUM_SCORE), ("SecretKey", 8.5, SECRET_KEY_SCORE)):
        # A unit above the floor: higher, the key's box rose clear of the
        # vehicle at the top of its bob, and one passed under it untaken.
        key = pieces.key(level, name, (FINAL_POSITION[0], 1.0, FINAL_POSITION[2] + ahead))
        key.components["Collider"]["Collider 0"]["mScale"] = vec(3.0, 1.8, 3.0)
        key.add("MinigameUnlockKey", {"mUnlockScore": score})
        level.add(key)


def extras(level):
    """What every game level keeps: a checkpoint at the firing line, screws
    along the walls and crates that throw out the screw they carry."""
    level.add(pieces.checkpoint("Checkpoint0", (0.0, 0.0, 0.0), rot_y=90.0))
    for i, (x, z) in enumerate(((12.0, -25.0), (75.0, 26.0), (140.0, -26.0))):
        level.add(pieces.screw(level, "Screw%d" % i, (x, 1.0, z)))
    for i, (x, z) in enumerate(((14.0, 24.0), (100.0, -25.0))):
        level.add(pieces.decoration(level, "Crate%d" % i, (x, 0.75, z)))


def build():
    level = Level(NAME, DESCRIPTION, clear_color=(0.5, 0.65, 0.85))
    level.use_archetype("AddTime")
    durvo = rigs.game_level(level, start=(0.0, 0.0, 0.0), music="VEZOZE_Level_2", skybox="Level2")
    durvo.quat = quat_euler(0.0, 90.0, 0.0)
    durvo.add("MinigameManager", {"mIntroExecuted": False, "mMinimumScore": MINIMUM_SCORE})
    hud_counters(level)
    range_geometry(level)
    targets(level)
    final_portal(level)
    keys(level)
    extras(level)
    cinematics.intro(level,
                 camera_points=[((-10.0, 25.0, 40.0), 0.0), ((80.0, 30.0, 45.0), 3.0), ((170.0, 25.0, 40.0), 6.0)],
                 target_points=[((20.0, 2.0, 0.0), 0.0), ((90.0, 6.0, 0.0), 3.0), ((155.0, 4.0, 16.0), 6.0)])
    return level
