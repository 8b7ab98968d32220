"""Plays the boss fight the way a player does, with real keys and mouse
moves on the game's window, from what the screen shows: drives over the
bridge onto the activator and on to the strip before the pit, where the
boards circle; drives round a small circle there, so that the flying
enemies' shots miss, while it turns and pitches the cannon onto each open
board (red and white rings) and fires, backing off from a board above the
cannon's reach; while no board is open it
shoots at the flying enemies the boss calls in (small round blobs of their
dull red), aimed at the middle of their bobbing; after the third hit drives
up to the weak point (its yellow sphere) and throws a mine on it, sliding
along the pit's edge while the mine flies; three times over; then drives
into the final portal (its cyan oval). Exits 0 once the next level (the
ending's) is up, 1 with a line saying where the fight stuck, and the last
pictures before it.

Arguments: window id, game log, folder for screenshots, deadline (s)."""
import math
import os
import subprocess
import sys
import threading
import time

WINDOW, LOG, SHOTS, DEADLINE = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
START = time.time()
# The picture is read at a quarter of 1280x720.
SCALE = 4
W, H = 1280 // SCALE, 720 // SCALE
DOT = (640, 358)
# The turret and the cannon turn 5.2/3600 rad per pixel of mouse move; the
# view shows about 1000 pixels a radian across its middle.
PIXELS_PER_MOUSE_PIXEL = 1.44
FOCAL = 869.0
WEAK_POINT_DIAMETER = 4.8


def log(message):
    print("%6.1f s  %s" % (time.time() - START, message), flush=True)


def stuck(message):
    log("FAIL: " + message)
    # The last pictures before it, to see what happened.
    for when, pixels in HISTORY:
        name = "%s/before-%05.1f.png" % (SHOTS, when - START)
        subprocess.run(["convert", "-size", "%dx%d" % (W, H), "-depth", "8", "rgb:-", name], input=pixels,
                       check=False, stderr=subprocess.DEVNULL)
    grab(save="stuck")
    sys.exit(1)


def xdo(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def hold(key, seconds):
    xdo("keydown", "--window", WINDOW, key)
    time.sleep(seconds)
    xdo("keyup", "--window", WINDOW, key)


def click(button, seconds=0.15):
    xdo("mousedown", button)
    time.sleep(seconds)
    xdo("mouseup", button)


# The cannon's pitch as the script has turned it (radians, up is negative),
# within the cannon's limits, and the turret's heading (radians to the right
# of north); the cinematics set both again.
PITCH = [0.0]
HEADING = [0.0]
RADIANS_PER_MOUSE_PIXEL = 5.2 / 3600
PITCH_UP, PITCH_DOWN = -0.6, 0.4


def turn(dx, dy=0):
    # Moves of a few hundred pixels at most, so the pointer stays inside the
    # window before the game takes it back to the middle.
    # The heading is told as each move is made, not before: the dodging
    # reckons with it while the keys drive.
    while dx or dy:
        sx = max(-250, min(250, dx))
        sy = max(-250, min(250, dy))
        xdo("mousemove_relative", "--", int(sx), int(sy))
        PITCH[0] = max(PITCH_UP, min(PITCH_DOWN, PITCH[0] + sy * RADIANS_PER_MOUSE_PIXEL))
        HEADING[0] += sx * RADIANS_PER_MOUSE_PIXEL
        dx -= sx
        dy -= sy
        time.sleep(0.12)


def pitch_to(pitch):
    turn(0, int(round((pitch - PITCH[0]) / RADIANS_PER_MOUSE_PIXEL)))


def placed(heading):
    """After a cinematic, which puts the vehicle down with its turret
    turned so and its cannon level."""
    PITCH[0] = 0.0
    HEADING[0] = heading


def slide(seconds):
    """Slides along the pit's edge, never toward it: the weak point lies
    north, with the pit just beyond it."""
    dodge = Dodge(keys=Dodge.AWAY_FROM_NORTH, home=-3.0, circle=False)
    time.sleep(seconds)
    dodge.stop()


class Dodge(threading.Thread):
    """Keeps the vehicle moving, so that the flying enemies' shots, aimed
    where it was when they fired, miss it: round a small circle (a shot
    from any side then meets it mostly moving across its path, and it
    never slows to turn back), or east and west along the pit's edge. The
    keys move it along the camera's view: the key or pair of keys nearest
    to the way wanted is held. From the keys held, the heading and its
    speed it reckons where the vehicle went and steers back toward the
    place it keeps to: the pairs are up to 22 degrees off, and the heading
    changes with the aim, which would walk it off the strip (into the pit
    or the tiles). It runs beside the picture reading, at its own pace."""

    # Full speed on the floor (the drive's force against the body's drag).
    SPEED = 19.0
    # Round a circle this wide: near the place it keeps to, so that the
    # boards circling the strip stay within the cannon's reach.
    RADIUS = 6.0
    # East and west: long enough to be at speed most of the time.
    PERIOD = 1.2
    KEYS = ({"w"}, {"w", "d"}, {"d"}, {"s", "d"}, {"s"}, {"s", "a"}, {"a"}, {"w", "a"})
    AWAY_FROM_NORTH = ({"d"}, {"s", "d"}, {"s"}, {"s", "a"}, {"a"})

    def __init__(self, keys=KEYS, home=0.0, circle=True):
        """keys: the key sets it may hold (the turret facing about north);
        home: how far north of where it starts it keeps to."""
        super().__init__(daemon=True)
        self.keys = keys
        self.home = [0.0, home]
        self.circle = circle
        self.held = set()
        self.started = self.last = time.time()
        self.at = [0.0, 0.0]  # east, north of where it started
        self.done = threading.Event()
        self.start()

    @staticmethod
    def direction(keys):
        """The way (east, north) the keys drive, for the turret's heading."""
        heading = HEADING[0]
        forward = (math.sin(heading), math.cos(heading))
        right = (math.cos(heading), -math.sin(heading))
        x = y = 0.0
        for key, (vx, vy), sign in (("w", forward, 1), ("s", forward, -1), ("d", right, 1), ("a", right, -1)):
            if key in keys:
                x += sign * vx
                y += sign * vy
        length = math.hypot(x, y)
        return (x / length, y / length) if length else (0.0, 0.0)

    def wanted(self, now):
        """The way (east, north) to drive now."""
        off = (self.at[0] - self.home[0], self.at[1] - self.home[1])
        if self.circle:
            # Along the circle round the home, and back onto it.
            angle = (now - self.started) * self.SPEED / self.RADIUS
            on = (self.RADIUS * math.cos(angle), self.RADIUS * math.sin(angle))
            tangent = (-math.sin(angle), math.cos(angle))
            return (tangent[0] + (on[0] - off[0]) / self.RADIUS, tangent[1] + (on[1] - off[1]) / self.RADIUS)
        east = 1.0 if int((now - self.started) / self.PERIOD + 0.5) % 2 == 0 else -1.0
        if abs(off[0]) > 12.0:
            east = -math.copysign(1.0, off[0])
        return (east - max(-0.5, min(0.5, off[0] / 12.0)), -max(-1.0, min(1.0, off[1] / 6.0)))

    def run(self):
        try:
            self.drive()
        except Exception as error:  # a dead dodge leaves the vehicle a sitting target: say so
            log("the dodging stopped: %r" % error)

    def drive(self):
        while not self.done.is_set():
            now = time.time()
            moving = self.direction(self.held)
            self.at[0] += moving[0] * self.SPEED * (now - self.last)
            self.at[1] += moving[1] * self.SPEED * (now - self.last)
            self.last = now
            wanted = self.wanted(now)
            keys = max(self.keys, key=lambda k: sum(a * b for a, b in zip(self.direction(k), wanted)))
            for key in self.held - keys:
                xdo("keyup", "--window", WINDOW, key)
            for key in keys - self.held:
                xdo("keydown", "--window", WINDOW, key)
            self.held = set(keys)
            time.sleep(0.05)
        for key in self.held:
            xdo("keyup", "--window", WINDOW, key)
        self.held = set()

    def move_home(self, ahead):
        """Moves the place it keeps to this far the way the turret faces
        (back when negative), at most 8 units from where it started: the
        strip's middle, which the boards circle, and away from the tiles."""
        heading = HEADING[0]
        self.home[0] += ahead * math.sin(heading)
        self.home[1] += ahead * math.cos(heading)
        length = math.hypot(*self.home)
        if length > 8.0:
            self.home = [8.0 * v / length for v in self.home]

    def stop(self):
        self.done.set()
        self.join()


def log_count(text):
    try:
        with open(LOG, errors="replace") as f:
            return sum(1 for line in f if text in line)
    except OSError:
        return 0


shot_number = [0]
# The last pictures read, with their times.
HISTORY = []


# Set once the boss has lost its last life.
BOSS_DYING = [False]


def grab(save=None):
    if save:
        shot_number[0] += 1
        subprocess.run("import -window %s %s/%02d-%s.png" % (WINDOW, SHOTS, shot_number[0], save), shell=True,
                       check=False, stderr=subprocess.DEVNULL)
    out = subprocess.run("import -window %s ppm:- 2>/dev/null | convert ppm:- -sample %dx%d! -depth 8 ppm:-" % (WINDOW, W, H),
                         shell=True, capture_output=True).stdout
    # "P6\n320 180\n255\n" then the pixels.
    parts = out.split(b"\n", 3)
    if len(parts) < 4 or parts[0] != b"P6" or len(parts[3]) != 3 * W * H:
        return None
    pixels = parts[3]
    HISTORY.append((time.time(), pixels))
    del HISTORY[:-12]
    # The death effect reddens the whole picture; the level then starts again.
    # Once the boss's last life is gone its orange bursts fill the view, and
    # the steps to the ending show a death of the vehicle by themselves.
    if sum(pixels[0::3]) - sum(pixels[1::3]) > 0.2 * 255 * W * H and not save and not BOSS_DYING[0]:
        stuck("the vehicle died")
    return pixels


def in_hud(x, y):
    """The HUD's corners and the red aim dot."""
    return ((x < 460 // SCALE and y < 165 // SCALE) or (x > 1000 // SCALE and y < 100 // SCALE) or
            (abs(x - DOT[0] // SCALE) <= 2 and abs(y - DOT[1] // SCALE) <= 2))


class Blob:
    def __init__(self, points):
        self.points = points
        self.n = len(points)
        if self.n:
            xs = [p[0] for p in points]
            ys = [p[1] for p in points]
            self.x = SCALE * sum(xs) / self.n
            self.y = SCALE * sum(ys) / self.n
            self.width = SCALE * (max(xs) - min(xs) + 1)
            self.box = (min(xs), min(ys), max(xs), max(ys))


def matching(pixels, test):
    """The picture's points (in the quarter picture) that pass the test,
    outside the HUD."""
    points = []
    if pixels:
        for y in range(H):
            row = y * W * 3
            for x in range(W):
                i = row + 3 * x
                if test(pixels[i], pixels[i + 1], pixels[i + 2]) and not in_hud(x, y):
                    points.append((x, y))
    return points


def find(pixels, test):
    return Blob(matching(pixels, test))


def clusters(points):
    """The points split into groups that touch (eight neighbours)."""
    left = set(points)
    groups = []
    while left:
        seed = left.pop()
        group, todo = [seed], [seed]
        while todo:
            x, y = todo.pop()
            for nx in (x - 1, x, x + 1):
                for ny in (y - 1, y, y + 1):
                    if (nx, ny) in left:
                        left.remove((nx, ny))
                        group.append((nx, ny))
                        todo.append((nx, ny))
        groups.append(Blob(group))
    return groups


def hud_shown(pixels):
    """The health bar's red in the HUD's corner: hidden while a showcase plays.
    A picture that could not be read counts as shown."""
    if not pixels:
        return True
    count = 0
    for y in range(35 // SCALE, 70 // SCALE):
        for x in range(150 // SCALE, 450 // SCALE):
            i = 3 * (y * W + x)
            r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
            count += r > 190 and g < 70 and b < 60
    return count >= 3


def board_white(r, g, b):
    return r > 215 and g > 205 and b > 180


def board_red(r, g, b):
    # Purer than the flying enemies' dull red.
    return r > 120 and g < 0.16 * r and b < 0.16 * r


def find_open_board(pixels):
    """The largest white blob in sight with the red of its rings in or
    beside it (the red may lie under the HUD's key): a board already hit
    turns green and yellow with a white rim and back, and a closed one
    shows its dark back."""
    best = Blob([])
    for blob in clusters(matching(pixels, board_white)):
        if blob.n <= best.n:
            continue
        x0, y0, x1, y1 = blob.box
        red = 0
        for y in range(max(0, y0 - 3), min(H, y1 + 4)):
            for x in range(max(0, x0 - 3), min(W, x1 + 4)):
                # Not the health bar, nor the aim dot.
                if (x < 460 // SCALE and y < 165 // SCALE) or (abs(x - DOT[0] // SCALE) <= 2 and
                                                               abs(y - DOT[1] // SCALE) <= 2):
                    continue
                i = 3 * (y * W + x)
                red += board_red(pixels[i], pixels[i + 1], pixels[i + 2])
        if red >= 3:
            best = blob
    return best


def weak_yellow(r, g, b):
    return r > 215 and g > 170 and b < 90


def portal_cyan(r, g, b):
    return r < 150 and g > 190 and b > 225


def flyer_red(r, g, b):
    # The flying enemies' dull red body, lit or in the boss's shadow; the
    # boards' rings, the boss's lives and the markers are a purer red, the
    # missiles and the vehicle more orange.
    return r > 28 and 0.17 * r < g < 0.36 * r and 0.15 * r < b < 0.36 * r


def health(pixels):
    """The health bar's filled share (0 to 1)."""
    if not pixels:
        return None
    y = 52 // SCALE
    row = [(pixels[3 * (y * W + x)], pixels[3 * (y * W + x) + 1]) for x in range(154 // SCALE, 450 // SCALE)]
    return sum(1 for r, g in row if r > 190 and g < 70) / len(row)


# The flying enemy's red body is about this wide (units); its hit sphere
# takes in its rotor.
FLYER_WIDTH = 2.2
FLYER_HIT_RADIUS = 2.4
HOVER_DISTANCE = 38.0
# A shot flies 60 units a second for 1.5 s.
BULLET_REACH = 85.0
# The camera follows the turret this far behind, this high above, lowered
# by a quarter of the cross's rise; it looks at the cross, which lies this
# far along the cannon.
CAMERA_BACK, CAMERA_UP, CROSS = 10.0, 4.0, 30.0


def camera_and_centre(pitch):
    """The camera's place beside the cannon (ahead, up) and the angle it
    looks up at, for the cannon's pitch (up positive)."""
    camera = (-CAMERA_BACK, CAMERA_UP - CROSS * math.sin(pitch) / 4.0)
    cross = (CROSS * math.cos(pitch), CROSS * math.sin(pitch))
    return camera, math.atan2(cross[1] - camera[1], cross[0] - camera[0])


def aim_at(dx, dy, distance, pitch):
    """The cannon's turn and its pitch (radians, right and up positive) that
    put a shot through what is seen dx, dy pixels off the aim dot, this far
    from the camera. The camera sits behind and above the cannon and looks
    at the cross, so a near thing lies above the cannon's line where the
    dot shows it and a far one below."""
    camera, centre = camera_and_centre(pitch)
    up = centre - math.atan2(dy, FOCAL)
    ahead = distance * math.cos(up) + camera[0]
    height = distance * math.sin(up) + camera[1]
    side = distance * math.sin(math.atan2(dx, FOCAL))
    return math.atan2(side, max(ahead, 1.0)), math.atan2(height, max(ahead, 1.0)), math.hypot(ahead, height)


def find_flyer(pixels):
    """The nearest flying enemy seen: the largest small round blob of its red."""
    best = None
    for blob in clusters(matching(pixels, flyer_red)):
        x0, y0, x1, y1 = blob.box
        # Not the edge of a tile cut by the picture's border.
        if blob.n < 3 or x0 <= 1 or x1 >= W - 2 or y1 >= H - 2:
            continue
        # Round and small: a tile of a like red shows as a long slab.
        w, h = x1 - x0 + 1, y1 - y0 + 1
        if w > 24 or h > 24 or not 0.4 <= w / h <= 2.5:
            continue
        if not best or blob.n > best.n:
            best = blob
    return best


class Fight:
    """What the script keeps across pictures: the health it last saw, the
    flying enemies it shot at."""

    def __init__(self):
        self.health = 1.0
        self.flyer_shots = 0
        self.flyers_seen = 0
        self.last_flyer = 0.0

    def note_health(self, pixels, where):
        now = health(pixels)
        if now is not None and abs(now - self.health) >= 0.05:
            log("%s: health %.0f %%" % (where, 100 * now))
            if now < self.health:
                grab(save="%s-hit" % where)
            self.health = now

    def shoot_flyer(self, pixels, where):
        """Aims at a flying enemy in sight and fires while the cannon's line
        passes through the middle of its bobbing; false when none is seen."""
        flyer = find_flyer(pixels)
        if not flyer:
            return False
        now = time.time()
        if now - self.last_flyer > 5.0:
            self.flyers_seen += 1
            self.bobbing = []
            log("%s: a flying enemy %d px wide in sight" % (where, flyer.width))
            grab(save="%s-flyer%d" % (where, self.flyers_seen))
        self.last_flyer = now
        # Once there it hovers some 38 units from the camera; the width of
        # its lit side tells only how far off it still is on its way.
        distance = max(HOVER_DISTANCE, FLYER_WIDTH * FOCAL / max(flyer.width, SCALE))
        pitch = -PITCH[0]
        side, up, reach = aim_at(flyer.x - DOT[0], flyer.y - DOT[1], distance, pitch)
        # It bobs 3 units up and down every 2.5 s: aim at the middle of the
        # heights seen over the last period.
        self.bobbing = [(t, a) for t, a in self.bobbing if now - t < 2.6] + [(now, up)]
        heights = [a for _, a in self.bobbing]
        middle = (min(heights) + max(heights)) / 2 if now - self.bobbing[0][0] > 1.5 else up
        size = FLYER_HIT_RADIUS / reach
        if abs(side) < size and abs(middle - pitch) < 0.6 * size and reach < BULLET_REACH:
            # Two shots as fast as the cannon fires: one of them is likely to
            # meet it near the middle of its bobbing.
            click(1)
            time.sleep(0.2)
            click(1)
            self.flyer_shots += 2
            if os.environ.get("BOSS_DEBUG") and self.flyer_shots <= 16:
                log("debug: shot %d at flyer %d,%d width %d side %.3f middle %.3f up %.3f pitch %.3f" %
                    (self.flyer_shots, flyer.x, flyer.y, flyer.width, side, middle, up, pitch))
                grab(save="%s-shot%d" % (where, self.flyer_shots))
        if os.environ.get("BOSS_DEBUG") and now - getattr(self, "debug", 0) > 2.0:
            self.debug = now
            log("debug: flyer at %d,%d width %d distance %.0f side %.3f up %.3f middle %.3f pitch %.3f" %
                (flyer.x, flyer.y, flyer.width, distance, side, up, middle, pitch))
            grab(save="%s-debug" % where)
        turn(int(0.7 * side / RADIANS_PER_MOUSE_PIXEL), int(-0.7 * (middle - pitch) / RADIANS_PER_MOUSE_PIXEL))
        return True


FIGHT = Fight()


def over_time(what):
    if time.time() - START > DEADLINE:
        stuck("out of time " + what)


def play_until_showcase(what, step, limit=None):
    """Gives each picture to step while the HUD shows, until a showcase
    hides the HUD (two pictures in a row); false when limit seconds passed
    first."""
    end = time.time() + (limit if limit is not None else DEADLINE)
    hidden = 0
    while time.time() < end:
        over_time(what)
        pixels = grab()
        if not hud_shown(pixels):
            hidden += 1
            if hidden >= 2:
                return True
            time.sleep(0.2)
            continue
        hidden = 0
        step(pixels)
    return False


def wait_for_showcase(what, limit):
    """Waits until a showcase hides the HUD; false when it did not."""
    if not play_until_showcase(what, lambda pixels: time.sleep(0.2), limit):
        return False
    log(what)
    return True


def wait_for_hud(limit):
    end = time.time() + limit
    while time.time() < end:
        if hud_shown(grab()):
            return True
        time.sleep(0.3)
    return False


def hit_boards(cycle):
    """Aims at each open board and fires until the third hit starts the
    boss's damaged cinematic (its showcase hides the HUD), driving round its
    small circle all along; while no open board is in sight, shoots at the flying
    enemies (a board stays open for 6 s of 12, and every missed one costs
    another 12 s under their fire)."""
    where = "c%d" % cycle
    # Up toward the boards' height.
    pitch_to(-0.43)
    state = {"shots": 0, "searching": 0, "backed": 0}
    dodge = Dodge()

    def step(pixels):
        FIGHT.note_health(pixels, where)
        board = find_open_board(pixels)
        if board.n < 6 and FIGHT.shoot_flyer(pixels, where):
            return
        if board.n >= 6:
            if state["searching"]:
                grab(save="%s-board-found" % where)
            state["searching"] = 0
            dx, dy = board.x - DOT[0], board.y - DOT[1]
            turn(int(0.7 * dx / PIXELS_PER_MOUSE_PIXEL), int(0.7 * dy / PIXELS_PER_MOUSE_PIXEL))
            # Too near under it, the cannon cannot pitch up to it: back away.
            if dy < -60 and PITCH[0] <= PITCH_UP + 0.01:
                dodge.move_home(-2.0)
                state["backed"] += 1
            near = max(25.0, 0.3 * board.width)
            if abs(dx) < near and abs(dy) < near:
                click(1)
                state["shots"] += 1
                if state["shots"] % 10 == 1:
                    log("%s: shot %d at a board %d px wide" % (where, state["shots"], board.width))
        else:
            # The boards circle the strip leftward as seen from its middle.
            # Half a view a step: an open board is found well within its
            # six seconds.
            state["searching"] += 1
            turn(-450, 0)
            pitch_to(-0.43)
            time.sleep(0.1)

    play_until_showcase("hitting the boards of cycle %d" % cycle, step)
    dodge.stop()
    log("%s: the damaged cinematic started after %d shots (backed off %d times)" %
        (where, state["shots"], state["backed"]))
    # The cinematic leaves the vehicle turned 45 degrees to the left of
    # north (toward +x).
    placed(-math.pi / 4)


def mine_on_weak_point(cycle, heading_turn):
    """After the damaged cinematic: drives north along the gutter to the
    strip, then up to the weak point and throws a mine on it, until the
    life lost shows its showcase. It does not stop for the flying enemies:
    they come some ten seconds after the weak point, and the sooner the
    mine is thrown the fewer of their shots come."""
    where = "c%d" % cycle
    if not wait_for_hud(30):
        stuck("the HUD did not come back after the damaged cinematic")
    log("%s: the weak point is out" % where)
    time.sleep(0.4)
    # Turned away from north between the tiles: face north, drive to the strip.
    turn(heading_turn, 0)
    time.sleep(0.3)
    hold("w", 3.2)
    grab(save="%s-strip" % where)
    state = {"throws": 0}

    def step(pixels):
        FIGHT.note_health(pixels, where)
        weak = find(pixels, weak_yellow)
        # A speck of yellow far off is not the weak point at the pit's edge.
        if weak.n < 2 or WEAK_POINT_DIAMETER * FOCAL / max(weak.width, 1) > 120:
            # It lies a little west of north, to the right.
            turn(120, 0)
            time.sleep(0.2)
            return
        dx = weak.x - DOT[0]
        distance = WEAK_POINT_DIAMETER * FOCAL / max(weak.width, 1)
        if abs(dx) > 30:
            turn(int(0.7 * dx / PIXELS_PER_MOUSE_PIXEL), 0)
            return
        # A mine thrown with the cannon level lands 6 to 15 units ahead; the
        # distance read from the sphere's width runs somewhat high, and the
        # vehicle slides on after the key is let go (further at low frame
        # rates), with the pit just beyond the weak point: from some way off
        # it throws, sets the mine off when it missed and creeps a little
        # closer, never as close as the pit's edge.
        log("%s: the weak point %.0f units ahead" % (where, distance))
        # Quickly while far: the flying enemies come soon, and a vehicle
        # standing still is easy to hit.
        if distance > 40:
            hold("w", 0.8)
            return
        if distance > 32:
            hold("w", 0.5)
            return
        # Throws from 22 to 24 units mostly fell short, again and again,
        # while the flying enemies fired at a vehicle standing still; from
        # 21 and nearer they mostly hit.
        if distance > 21:
            hold("w", 0.5 if distance > 25 else 0.3)
            time.sleep(0.4)
            return
        grab(save="%s-throw%d" % (where, state["throws"]))
        click(3)
        state["throws"] += 1
        # Sliding along the pit's edge while the mine flies.
        slide(2.5)
        if not hud_shown(grab()):
            return
        # Missed: set the mine off.
        click(3)
        time.sleep(1.0)
        if distance > 13:
            # Held over a few frames: a key in its first frame does not move
            # the vehicle yet.
            hold("w", 0.3)
            time.sleep(0.8)

    play_until_showcase("reaching the weak point in cycle %d" % cycle, step)
    log("%s: a life lost after %d throws" % (where, state["throws"]))
    # Put facing north at the arena's middle.
    placed(0.0)


def into_the_portal():
    # The death's showcase, then the portal's own: the vehicle is put before
    # the portal, which opens when its showcase ends.
    if not wait_for_hud(60):
        stuck("the HUD did not come back after the boss's death")
    if not wait_for_showcase("the final portal is shown", 30):
        stuck("the final portal's showcase did not play")
    if not wait_for_hud(30):
        stuck("the HUD did not come back after the final portal's showcase")
    log("the final portal is open")
    grab(save="portal")
    # Every level the game loads prints "Recompute" once it is set up.
    loads = log_count("Recompute")
    while log_count("Recompute") == loads:
        over_time("driving into the final portal")
        pixels = grab()
        portal = find(pixels, portal_cyan)
        if portal.n >= 3:
            dx = portal.x - DOT[0]
            if abs(dx) > 40:
                turn(int(0.7 * dx / PIXELS_PER_MOUSE_PIXEL), 0)
                continue
            hold("w", 0.6)
        else:
            turn(-150, 0)
            time.sleep(0.2)
    time.sleep(2.0)
    grab(save="ending")
    log("the ending's level is up")


def main():
    xdo("windowfocus", WINDOW)
    xdo("mousemove", "--window", WINDOW, 640, 360)
    time.sleep(0.5)
    grab(save="start")
    # Over the bridge, onto the activator, along the gutter to the strip.
    hold("w", 10.0)
    grab(save="on-the-strip")
    for cycle in (1, 2, 3):
        hit_boards(cycle)
        # As much to the right as the cinematic turned it faces north.
        mine_on_weak_point(cycle, int(-HEADING[0] / RADIANS_PER_MOUSE_PIXEL))
        grab(save="c%d-life-lost" % cycle)
        BOSS_DYING[0] = cycle == 3
        if cycle < 3:
            # The vehicle is put facing north at the arena's middle while the
            # boss shows its hurt face; once the HUD is back, to the strip.
            if not wait_for_hud(30):
                stuck("the HUD did not come back after the life lost")
            hold("w", 4.3)
    into_the_portal()
    log("%d shots at flying enemies, %d seen" % (FIGHT.flyer_shots, FIGHT.flyers_seen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
