"""BossArena: the final boss's arena, reached through the last door of the
Overworld. The vehicle enters over the bridge "LevelStart" and wakes the
boss at the activator; the bridge falls behind it. The fight plays over a
floor of 25 rising tiles; the boss circles high above it, drops missiles
and calls in flying enemies; hit on its three dart boards it sinks into the
pit north of the arena, where a mine on its weak point costs it a life.
After its third life the final portal (to the ending, "train") is shown.

The boss's own fixed places set the layout: it starts and comes back to
its circle at (0, 94.405, 100); its weak point window is at (-65, -15, 83)
in the pit; the vehicle is put at the arena centre (0, 0, -45) for the
cinematics and at (0, 0, -6) for the death. Missiles fall on the tile
area, x -42..48 and z -93..3.

The boss circles at a tenth of a radian a second, so its dart boards go
round as slowly as they can only near the circle's axis: it circles over
the strip between the tiles and the pit, where no tile rises, and lowers
its boards on a long boom to a small circle low over that strip. From the
strip's middle an open board is about 30 units off and 0.5 rad up: a
bullet reaches it in half a second, while it moves 1.5 of its 14 units.
Closed, a board shows its plain dark back to the strip; open, it turns to
face the strip with its red and white rings."""

import math

import cinematics
import components as c
import pieces
import rigs
from rovlevel import Level, Obj, vec, vec4, quat_euler

DESCRIPTION = "The final boss"

GROUP_PLAYER_BULLET = 2
GROUP_ENEMY = 5
GROUP_ENEMY_BULLET = 6
GROUP_WALLS = 8
GROUP_TRIGGERS = 10

# The tile area (the missiles' area) and its 5 by 5 tiles.
AREA_MIN = (-42.0, -93.0)
AREA_MAX = (48.0, 3.0)
TILES = 5
# Tile columns (x ranges). A gutter at x = 0 runs through the arena: the
# cinematics put the vehicle at x = 0, and every tile is raised in some
# pattern, so no tile may come down onto it there.
TILE_COLUMNS = ((-42.0, -22.4), (-22.0, -2.0), (2.0, 16.6), (17.0, 32.4), (32.8, 48.0))
TILE_Z = (AREA_MAX[1] - AREA_MIN[1]) / TILES
TILE_GAP = 0.4
TILE_DEPTH = 2.0
CENTRE = ((AREA_MIN[0] + AREA_MAX[0]) / 2, (AREA_MIN[1] + AREA_MAX[1]) / 2)

# The solid ground: the entry strip, the tile area and the strip up to the
# pit's edge.
GROUND_MIN = (-60.0, -125.0)
GROUND_MAX = (66.0, 58.0)
# The way in runs north along the gutter, as the cinematics' places do, so
# that a vehicle driving straight in goes between the tiles to the strip.
LANE_X = 0.0
# The entry: a pad south of the arena, the bridge over the gap.
ENTRY_Z = (-175.0, -147.0)
BRIDGE_Z = (-147.0, -125.0)
# A restart puts the vehicle at the checkpoint on solid ground past the
# bridge; the activator lies well ahead of it, so that backing off the
# checkpoint finds the bridge still there, and the bridge falls only when
# the vehicle is far past it.
CHECKPOINT_Z = -118.0
ACTIVATOR_Z = -104.0

BOSS_SCALE = 8.0
BOSS_ABOVE = (0.0, 94.405, 100.0)
# The circle passes through BOSS_ABOVE, where the boss starts circling.
BOSS_CIRCLE_CENTRE = (0.0, 94.405, 30.0)
BOSS_RADIUS = BOSS_ABOVE[2] - BOSS_CIRCLE_CENTRE[2]
# It flies in low from far behind the arena, so the vehicle sees it come.
BOSS_ENTRANCE = (0.0, 70.0, 650.0)
# The dart boards hang from a boom below the boss and toward the circle's
# centre (the boss's +X while it circles): on a circle of this radius at
# this height, whose bottom stays clear of the vehicle and inside the strip.
BOARD_CIRCLE_RADIUS = 25.0
BOARD_HEIGHT = 16.0
BOARD_DIAMETER = 14.0
# Boxes a little wider than the boards, three boards along the boom.
BOARD_HIT_BOX = 18.0
BOARD_SPACING = 20.0
# The height of a vehicle's cannon, which an open board leans toward.
CANNON_HEIGHT = 2.0
BOARD_ARM = ((BOSS_RADIUS - BOARD_CIRCLE_RADIUS) / BOSS_SCALE, (BOARD_HEIGHT - BOSS_ABOVE[1]) / BOSS_SCALE)
BOSS_IN_PIT = (-65.0, -15.0, 83.0)
# The final portal, on the ground between the arena and the pit.
PORTAL = (0.0, 4.0, 30.0)

FACES = ("BossSmile", "BossWink", "BossAngry", "BossDamaged", "BossDeath", "BossLaughing")


def box(name, pos, scale, colour, group=None, tags=None, shader="Phong"):
    """A cube with a colour and, with a group, a box collider of its size."""
    o = Obj(name, pos=pos, scale=scale, tags=tags)
    if shader == "PlaneColor":
        o.add('PlaneColor', c.plane_color(*colour))
    else:
        o.add('Material', c.material(colour))
    o.add('ModelRenderer', c.model('Cube', shader=shader))
    if group is not None:
        o.add('Collider', c.collider(group))
    return o


def slab(name, x_range, z_range, top, colour, tags=("Floor",), depth=1.0):
    """A floor slab over the given ranges whose top is at height top."""
    x0, x1 = x_range
    z0, z1 = z_range
    return box(name, ((x0 + x1) / 2, top - depth / 2, (z0 + z1) / 2), (x1 - x0, depth, z1 - z0), colour,
               group=c.GROUP_FLOOR, tags=list(tags))


def ground(level):
    # Thick, so that a tile coming down on the vehicle cannot push it through.
    level.add(slab('Ground', (GROUND_MIN[0], GROUND_MAX[0]), (GROUND_MIN[1], GROUND_MAX[1]), 0.0,
                   (0.32, 0.3, 0.36), depth=10.0))
    level.add(slab('EntryPad', (LANE_X - 14, LANE_X + 14), ENTRY_Z, 0.0, (0.4, 0.38, 0.42)))
    # Walls on three sides; the north side is the pit's edge.
    west, east = GROUND_MIN[0], GROUND_MAX[0]
    south, north = GROUND_MIN[1], GROUND_MAX[1]
    wall = (0.22, 0.2, 0.26)
    length_z = north - south
    level.add(box('WallWest', (west - 1, 6.0, (south + north) / 2), (2.0, 12.0, length_z), wall, GROUP_WALLS))
    level.add(box('WallEast', (east + 1, 6.0, (south + north) / 2), (2.0, 12.0, length_z), wall, GROUP_WALLS))
    gap_west = LANE_X - 14
    gap_east = LANE_X + 14
    level.add(box('WallSouthWest', ((west + gap_west) / 2, 6.0, south - 1), (gap_west - west, 12.0, 2.0), wall,
                  GROUP_WALLS))
    level.add(box('WallSouthEast', ((gap_east + east) / 2, 6.0, south - 1), (east - gap_east, 12.0, 2.0), wall,
                  GROUP_WALLS))


def level_start(level):
    """The bridge into the arena; it falls once the fight starts."""
    z0, z1 = BRIDGE_Z
    bridge = box('LevelStart', (LANE_X, -0.5, (z0 + z1) / 2), (28.0, 1.0, z1 - z0), (0.55, 0.45, 0.3),
                 group=c.GROUP_FLOOR, tags=['Floor'])
    bridge.add('RigidBody', c.rigid_body(state=0))
    level.add(bridge)
    level.add(activator())


def activator():
    """The trigger that wakes the boss, across the whole way in: a glowing
    band on the ground between two lit posts."""
    width = GROUND_MAX[0] - GROUND_MIN[0]
    middle = (GROUND_MIN[0] + GROUND_MAX[0]) / 2
    trigger = Obj('FinalBossActivator', pos=(middle, 2.0, ACTIVATOR_Z))
    trigger.add('Collider', c.collider(GROUP_TRIGGERS, ghost=True, scale=(width, 4.0, 4.0)))
    trigger.add('FinalBossActivator', None)
    glow = (1.0, 0.3, 0.75)
    band = trigger.child(Obj('ActivatorBand', pos=(0.0, -1.97, 0.0), scale=(width, 0.04, 2.0)))
    band.add('PlaneColor', c.plane_color(*glow)).add('ModelRenderer', c.model('Cube', shader='PlaneColor'))
    for side, x in (('West', LANE_X - 16.0 - middle), ('East', LANE_X + 16.0 - middle)):
        post = trigger.child(Obj('ActivatorPost' + side, pos=(x, 1.0, 0.0), scale=(0.8, 6.0, 0.8)))
        post.add('PlaneColor', c.plane_color(*glow)).add('ModelRenderer', c.model('Cube', shader='PlaneColor'))
    return trigger


def rising_floor(level):
    controller = Obj('RisingFloorController', pos=(CENTRE[0], -TILE_DEPTH / 2 - 0.05, CENTRE[1]))
    controller.add('RisingFloorController', {'mId': 0})
    for i in range(TILES * TILES):
        (x0, x1), row = TILE_COLUMNS[i % TILES], i // TILES
        x = (x0 + x1) / 2 - CENTRE[0]
        z = AREA_MIN[1] + TILE_Z * (row + 0.5) - CENTRE[1]
        tile = Obj('Tile%d' % i, pos=(x, 0.0, z), scale=(x1 - x0, TILE_DEPTH, TILE_Z - TILE_GAP), tags=['Floor'])
        tile.add('ModelRenderer', c.model('Cube'))
        controller.child(tile)
    level.add(controller)


def particles_child(name, pos=(0, 0, 0), **members):
    return Obj(name, pos=pos).add('ParticleSystem', c.particles(**members))


def quat_mul(a, b):
    """The rotation b, then a (quaternions as x, y, z, w)."""
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (round(aw * bx + ax * bw + ay * bz - az * by, 12), round(aw * by - ax * bz + ay * bw + az * bx, 12),
            round(aw * bz + ax * by - ay * bx + az * bw, 12), round(aw * bw - ax * bx - ay * by - az * bz, 12))


def board_turns(z):
    """The open and the closed rotation of the board at z along the boom.
    The board model faces +Z: open, its face turns toward a cannon at the
    circle's centre (the boss's +X), leaning down; closed, its plain back
    does."""
    ahead = z * BOSS_SCALE
    yaw = math.degrees(math.atan2(BOARD_CIRCLE_RADIUS, -ahead))
    tilt = math.degrees(math.atan2(BOARD_HEIGHT - CANNON_HEIGHT, math.hypot(BOARD_CIRCLE_RADIUS, ahead)))
    return (quat_mul(quat_euler(0.0, yaw, 0.0), quat_euler(tilt, 0.0, 0.0)),
            quat_mul(quat_euler(0.0, yaw + 180.0, 0.0), quat_euler(-tilt, 0.0, 0.0)))


def dart_board(board_id, z):
    opened, closed = board_turns(z)
    size = BOARD_DIAMETER / BOSS_SCALE
    board = Obj('DartBoard%d' % board_id, pos=(BOARD_ARM[0], BOARD_ARM[1], z), scale=(size, size, size),
                quat=closed)
    # The box is sized in the board's own scale.
    hit = BOARD_HIT_BOX / size
    board.add('Collider', c.collider(GROUP_ENEMY, scale=(hit, hit, hit)))
    section = c.model('DartBoard1')
    section['mMaterialFromLoad'] = True
    board.add('ModelRenderer', section)
    board.add('RotatingTarget', {
        'mActivatedDir': vec4(*opened),
        'mDeActivatedRot': vec4(*closed),
        'mId': board_id,
    })
    return board


def weak_point():
    weak = Obj('WeakPoint', pos=(-0.331, -1.038, 6.6), scale=(0.6, 0.6, 0.6))
    weak.add('Collider', c.collider(GROUP_ENEMY, shape=c.SPHERE, scale=(BOSS_SCALE, BOSS_SCALE, BOSS_SCALE)))
    weak.add('PlaneColor', c.plane_color(1.0, 0.85, 0.1))
    weak.add('ModelRenderer', c.model('Sphere', shader='PlaneColor', visible=False))
    weak.add('WeakPoint', None)
    hint = weak.child(Obj('ThrowMine', pos=(0.0, 2.2, 0.0), scale=(0.8, 0.8, 0.8)))
    hint.add('PlaneColor', c.plane_color(0.1, 1.0, 0.3))
    hint.add('ModelRenderer', c.model('Sphere', shader='PlaneColor', visible=False))
    arrow = weak.child(Obj('Arrow', pos=(0.0, 1.3, 0.0), scale=(0.25, 1.0, 0.25)))
    arrow.add('PlaneColor', c.plane_color(0.1, 1.0, 0.3))
    arrow.add('ModelRenderer', c.model('Cube', shader='PlaneColor', visible=False))
    weak.child(particles_child('particles', mActive=True, mLoop=False, mNumberParticlesTotal=40,
                               mAreaRadius=0.8, mDiffuseMin=vec(1.0, 0.9, 0.2), mDiffuseMax=vec(1.0, 0.6, 0.1)))
    return weak


def screen(name, x):
    face = Obj(name, pos=(x, 0.35, 2.52), scale=(0.85, 0.6, 1.0))
    face.add('ModelRenderer', c.model('Quad', shader='Texture'))
    face.add('TextureComponent', {'mTexName': 'BossWink'})
    face.add('Screen', None)
    return face


def boss(level):
    """The boss: a hull with its face screens, lives, dart boards and weak point."""
    o = Obj('FinalBoss', pos=BOSS_ENTRANCE, scale=(BOSS_SCALE, BOSS_SCALE, BOSS_SCALE))
    o.add('FinalBoss', {
        'mAppearOnScreen->mStartingPos': vec(BOSS_ENTRANCE),
        'mAppearOnScreen->mStartingQuat': vec4(0.0, 0.0, 0.0, 1.0),
        'mAppearOnScreen->mEndingPos': vec(BOSS_ABOVE),
        'mDamaged': {'mPositionStart': [vec(BOSS_ABOVE)], 'mPositionEnd': [vec(BOSS_IN_PIT)]},
        'mDeath': {'mEndingQuat': vec4(*quat_euler(35.0, 90.0, 25.0))},
        'mRadiusOfExplosions': 22.0,
        'mRotatingAroundIdle->mCenterToRotate': vec(BOSS_CIRCLE_CENTRE),
        'mRotatingAroundIdle->mRadius': BOSS_RADIUS,
    })
    hull = o.child(Obj('Hull', scale=(4.0, 2.0, 5.0)))
    hull.add('Material', c.material((0.45, 0.47, 0.55), shininess=48.0)).add('ModelRenderer', c.model('Cube'))
    nose = o.child(Obj('Nose', pos=(0.0, -0.2, 2.6), scale=(3.4, 1.6, 0.5)))
    nose.add('Material', c.material((0.12, 0.13, 0.16))).add('ModelRenderer', c.model('Cube'))
    # The weak point hides at the end of the snout.
    snout = o.child(Obj('Snout', pos=(0.0, -0.9, 4.6), scale=(1.4, 1.2, 4.2)))
    snout.add('Material', c.material((0.3, 0.3, 0.36))).add('ModelRenderer', c.model('Cube'))
    for side, x in (("Left", -1.5), ("Right", 1.5)):
        engine = o.child(Obj('Engine' + side, pos=(x * 1.6, -0.6, -2.4), scale=(0.9, 0.9, 1.6)))
        engine.add('Material', c.material((0.25, 0.25, 0.3))).add('ModelRenderer', c.model('Sphere'))
    o.child(screen('ScreenLeft', -0.9))
    o.child(screen('ScreenRight', 0.9))
    for i in range(1, 4):
        life = o.child(Obj('Life%d' % i, pos=(-1.0 + 1.0 * (i - 1), 1.25, 1.5), scale=(0.4, 0.4, 0.4)))
        life.add('PlaneColor', c.plane_color(1.0, 0.15, 0.15)).add('ModelRenderer', c.model('Sphere', shader='PlaneColor'))
    ax, ay = BOARD_ARM
    radius = BOARD_DIAMETER / BOSS_SCALE / 2
    bar_y = ay + radius + 0.1
    arm = o.child(Obj('BoardArm', pos=(ax / 2, (bar_y - 1.0) / 2, 0.0),
                      scale=(math.hypot(ax, bar_y + 1.0), 0.2, 0.2),
                      rot=(0.0, 0.0, math.degrees(math.atan2(bar_y + 1.0, ax)))))
    arm.add('Material', c.material((0.3, 0.3, 0.34))).add('ModelRenderer', c.model('Cube'))
    spacing = BOARD_SPACING / BOSS_SCALE
    bar = o.child(Obj('BoardBar', pos=(ax, bar_y, 0.0), scale=(0.2, 0.2, 2 * spacing + 2 * radius)))
    bar.add('Material', c.material((0.3, 0.3, 0.34))).add('ModelRenderer', c.model('Cube'))
    for board_id, z in enumerate((-spacing, 0.0, spacing)):
        o.child(dart_board(board_id, z))
    o.child(weak_point())
    o.child(particles_child('DamageParticles', pos=(0.0, 1.0, 0.0), mActive=True, mLoop=False,
                            mNumberParticlesTotal=80, mAreaRadius=2.0, mMinVelocity=0.05, mMaxVelocity=0.2,
                            mMinScale=vec(1.0, 1.0, 1.0), mMaxScale=vec(2.0, 2.0, 2.0), mMaxLifeTime=2.0,
                            mDiffuseMin=vec(0.2, 0.2, 0.2), mDiffuseMax=vec(0.35, 0.35, 0.35),
                            mDiffuseEndMin=vec(0.05, 0.05, 0.05), mDiffuseEndMax=vec(0.1, 0.1, 0.1)))
    level.add(o)


def missile(level, index):
    """One missile, idle below the world until the boss launches it."""
    o = Obj('Missile%d' % index, pos=(0.0, -300.0 - 10.0 * index, 0.0), scale=(2.5, 2.5, 2.5))
    o.add('Collider', c.collider(GROUP_ENEMY_BULLET, shape=c.SPHERE))
    o.add('PlaneColor', c.plane_color(1.0, 0.35, 0.1))
    o.add('ModelRenderer', c.model('Sphere', shader='PlaneColor'))
    o.add('RigidBody', c.rigid_body(drag=1.0, state=0))
    # Heard from the whole arena as it comes down (its whistle starts when
    # it is a whistle's length from the floor, some 350 units up).
    o.add('SoundSource', c.sound('MissileFall', source_type=0, near=40.0, far=600.0))
    o.add('MissileAttack', None)
    # The marker is laid flat when it is put on the floor (a quarter turn
    # about X), so it is thin along its own Z.
    marker = o.child(Obj('Marker', scale=(2.8, 2.8, 0.04)))
    marker.add('PlaneColor', c.plane_color(1.0, 0.1, 0.1, 0.8)).add('ModelRenderer', c.model('Cube', shader='PlaneColor'))
    core = marker.child(Obj('MarkerCore', pos=(0.0, 0.0, 0.6), scale=(0.35, 0.35, 1.0)))
    core.add('PlaneColor', c.plane_color(1.0, 0.9, 0.2)).add('ModelRenderer', c.model('Cube', shader='PlaneColor'))
    o.child(particles_child('Particles', mActive=True, mLoop=False, mNumberParticlesTotal=60,
                            mDirection=vec(0.0, 0.0, 1.0), mDiffuseMin=vec(1.0, 0.7, 0.2),
                            mDiffuseMax=vec(1.0, 0.4, 0.1)))
    o.child(particles_child('MissileExplodeParticles', mActive=True, mLoop=False, mNumberParticlesTotal=90,
                            mMinVelocity=0.2, mMaxVelocity=0.6, mVerticalAngle={'x': 0.0, 'y': 90.0},
                            mMinScale=vec(0.6, 0.6, 0.6), mMaxScale=vec(1.4, 1.4, 1.4),
                            mDiffuseMin=vec(1.0, 0.6, 0.1), mDiffuseMax=vec(1.0, 0.3, 0.0)))
    level.add(o)


def look_euler(eye, target):
    """Euler angles (radians) that turn a camera at eye toward target."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    return (math.atan2(dy, math.hypot(dx, dz)), math.atan2(-dx, -dz), 0.0)


def showcase(level, name, eye, target, seconds):
    """A camera showcase: the vehicle camera cut to eye, looking at target."""
    rot = tuple(math.degrees(a) for a in look_euler(eye, target))
    return cinematics.showcase_camera(level, name, eye, rot, seconds)


def showcases(level):
    """The boss's cinematics, each named after the showcase it plays."""
    # The boss glides from above the arena into the pit.
    showcase(level, 'Damaged', (45.0, 35.0, -30.0), (-35.0, 10.0, 80.0), 6.0)
    # It is back above the arena with a hurt face.
    showcase(level, 'LifeDecreased', (20.0, 25.0, 10.0), BOSS_ABOVE, 4.0)
    # It sinks and explodes; it ends before the portal's showcase begins.
    showcase(level, 'Death', (30.0, 12.0, -15.0), (0.0, 60.0, 100.0), 11.0)


def final_portal(level):
    """The way to the ending: hidden until the boss's death names it, then
    the vehicle is put before it and, once the showcase ends, it opens."""
    cinematics.equip_exit(level)
    portal = showcase(level, 'FinalPortal', (-14.0, 10.0, PORTAL[2] - 22.0), PORTAL, 4.0)
    portal.pos = PORTAL
    portal.scale = (6.0, 8.0, 1.0)
    portal.add('PlaneColor', c.plane_color(0.35, 0.9, 1.0))
    portal.add('ModelRenderer', c.model('Sphere', shader='PlaneColor', visible=False))
    portal.add('Collider', c.collider(GROUP_TRIGGERS, ghost=True, scale=(1.0, 1.0, 4.0)))
    portal.add('MinigamePortal', {'mFinalPosition': vec(PORTAL[0], 0.0, PORTAL[2] - 14.0)})
    portal.add('ChangeLevelCollision', {'mNextLevel': 'train', 'mOverworld': False, 'mScrewsNeeded': 0})
    portal.child(particles_child('Particles', mActive=False, mLoop=True, mNumberParticlesTotal=60,
                                 mAreaRadius=0.6, mDiffuseMin=vec(0.5, 1.0, 1.0), mDiffuseMax=vec(0.2, 0.6, 1.0)))


def pickups(level):
    """What every game level holds for the progress record: a key on the
    way in, screws and breakable crates in the strips beside the tiles, and
    a checkpoint between the bridge and the activator (a restart puts the
    vehicle there, and the boss waits until it drives on onto the
    activator)."""
    level.add(pieces.key(level, 'ArenaKey', (LANE_X, 1.0, ENTRY_Z[1] - 6.0)))
    west, east = GROUND_MIN[0] + 8.0, GROUND_MAX[0] - 8.0
    for i, (x, z) in enumerate(((west, -85.0), (east, -85.0), (west, -5.0), (east, -5.0))):
        level.add(pieces.screw(level, 'ArenaScrew%d' % i, (x, 1.0, z)))
    level.add(pieces.decoration(level, 'ArenaCrate0', (west, 0.75, -45.0)))
    level.add(pieces.decoration(level, 'ArenaCrate1', (east, 0.75, -45.0)))
    level.add(pieces.checkpoint('ArenaCheckpoint', (LANE_X, 0.0, CHECKPOINT_Z)))


def build():
    level = Level("BossArena", DESCRIPTION, clear_color=(0.12, 0.1, 0.18), skybox="Degraded")
    rigs.game_level(level, start=(LANE_X, 0.0, (ENTRY_Z[0] + ENTRY_Z[1]) / 2), music="VEZOZE_Level_1")
    # The fight's music starts at the activator; the death switches to the
    # second track.
    level.music("VEZOZE_Level_1", volume=0.5, start=False, fade=(2.0, 2.0))
    level.use_sound("VEZOZE_Level_2.ogg")
    level.use_sound("MissileFall.wav")
    level.use_sound("TurretShoot.wav")
    for face in FACES:
        level.use_texture("Textures/%s.png" % face)
    level.use_model("Models/DartBoard1.fbx")
    level.use_model("Models/BoardActivated.fbx")
    for archetype in ("TurretBullet", "FlyingEnemy", "Explosion"):
        level.use_archetype(archetype)
    # The pooled flying turrets' own models.
    for model in ("FlyingBody", "TurretBarrel", "Rotor"):
        level.use_model("Models/%s.fbx" % model)
    ground(level)
    level_start(level)
    rising_floor(level)
    boss(level)
    for i in range(3):
        missile(level, i)
    showcases(level)
    final_portal(level)
    pickups(level)
    return level
