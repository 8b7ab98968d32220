"""Plays the boss fight the way a player does, with real keys and mouse
moves on the game's window, from what the screen shows: drives over the
bridge onto the activator and on to the strip before the pit, where the
boards circle; turns and pitches the cannon onto each open board (its white
rings) and fires; after the third hit drives up to the weak point (its
yellow sphere) and throws a mine on it; three times over; then drives into
the final portal (its cyan oval). Exits 0 once the next level (the
ending's) is up, 1 with a line saying where the fight stuck.

Arguments: window id, game log, folder for screenshots, deadline (s)."""
import os
import subprocess
import sys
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


def turn(dx, dy=0):
    # Moves of a few hundred pixels at most, so the pointer stays inside the
    # window before the game takes it back to the middle.
    while dx or dy:
        sx = max(-250, min(250, dx))
        sy = max(-250, min(250, dy))
        xdo("mousemove_relative", "--", int(sx), int(sy))
        dx -= sx
        dy -= sy
        time.sleep(0.12)


def log_count(text):
    try:
        with open(LOG, errors="replace") as f:
            return sum(1 for line in f if text in line)
    except OSError:
        return 0


shot_number = [0]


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
    # The death effect reddens the whole picture; the level then starts again.
    if sum(pixels[0::3]) - sum(pixels[1::3]) > 0.2 * 255 * W * H and not save:
        stuck("the vehicle died")
    return pixels


def in_hud(x, y):
    return (x < 450 // SCALE and y < 165 // SCALE) or (x > 1000 // SCALE and y < 100 // SCALE)


class Blob:
    def __init__(self, points):
        self.n = len(points)
        if self.n:
            xs = [p[0] for p in points]
            ys = [p[1] for p in points]
            self.x = SCALE * sum(xs) / self.n
            self.y = SCALE * sum(ys) / self.n
            self.width = SCALE * (max(xs) - min(xs) + 1)


def find(pixels, test):
    points = []
    if pixels:
        for y in range(H):
            row = y * W * 3
            for x in range(W):
                i = row + 3 * x
                if test(pixels[i], pixels[i + 1], pixels[i + 2]) and not in_hud(x, y):
                    points.append((x, y))
    return Blob(points)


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


def weak_yellow(r, g, b):
    return r > 215 and g > 170 and b < 90


def portal_cyan(r, g, b):
    return r < 150 and g > 190 and b > 225


def over_time(what):
    if time.time() - START > DEADLINE:
        stuck("out of time " + what)


def wait_for_showcase(what, limit):
    """Waits until a showcase hides the HUD; false when it did not."""
    end = time.time() + limit
    hidden = 0
    while time.time() < end:
        if not hud_shown(grab()):
            hidden += 1
            if hidden >= 2:
                log(what)
                return True
        else:
            hidden = 0
        time.sleep(0.2)
    return False


def wait_for_hud(limit):
    end = time.time() + limit
    while time.time() < end:
        if hud_shown(grab()):
            return True
        time.sleep(0.3)
    return False


def hit_boards(cycle):
    """Aims at each open board and fires until the third hit starts the
    boss's damaged cinematic (its showcase hides the HUD)."""
    # Level first, then up toward the boards' height.
    turn(0, -300)
    hidden = 0
    shots = 0
    searching = 0
    while True:
        over_time("hitting the boards of cycle %d" % cycle)
        pixels = grab()
        if not hud_shown(pixels):
            hidden += 1
            if hidden >= 2:
                log("cycle %d: the damaged cinematic started after %d shots" % (cycle, shots))
                return
            time.sleep(0.2)
            continue
        hidden = 0
        board = find(pixels, board_white)
        if board.n >= 6:
            if searching:
                grab(save="c%d-board-found" % cycle)
            searching = 0
            dx, dy = board.x - DOT[0], board.y - DOT[1]
            turn(int(0.7 * dx / PIXELS_PER_MOUSE_PIXEL), int(0.7 * dy / PIXELS_PER_MOUSE_PIXEL))
            near = max(25.0, 0.3 * board.width)
            if abs(dx) < near and abs(dy) < near:
                click(1)
                shots += 1
                if shots % 10 == 1:
                    log("cycle %d: shot %d at a board %d px wide" % (cycle, shots, board.width))
        else:
            # The boards circle the strip leftward as seen from its middle.
            searching += 1
            turn(-180, 0)
            time.sleep(0.1)


def mine_on_weak_point(cycle, heading_turn):
    """After the damaged cinematic: drives north along the gutter to the
    strip, then up to the weak point and throws a mine on it, until the
    life lost shows its showcase."""
    if not wait_for_hud(30):
        stuck("the HUD did not come back after the damaged cinematic")
    log("cycle %d: the weak point is out" % cycle)
    time.sleep(1.0)
    # Turned away from north between the tiles: face north, drive to the strip.
    turn(heading_turn, 0)
    time.sleep(0.5)
    hold("w", 2.5)
    grab(save="c%d-strip" % cycle)
    throws = 0
    lost = 0
    while True:
        over_time("reaching the weak point in cycle %d" % cycle)
        pixels = grab()
        if not hud_shown(pixels):
            lost += 1
            if lost >= 2:
                log("cycle %d: a life lost after %d throws" % (cycle, throws))
                return
            time.sleep(0.2)
            continue
        lost = 0
        weak = find(pixels, weak_yellow)
        if weak.n < 2:
            # It lies a little west of north, to the right.
            turn(120, 0)
            time.sleep(0.2)
            continue
        dx = weak.x - DOT[0]
        distance = WEAK_POINT_DIAMETER * FOCAL / max(weak.width, 1)
        if abs(dx) > 30:
            turn(int(0.7 * dx / PIXELS_PER_MOUSE_PIXEL), 0)
            continue
        # A mine thrown with the cannon level lands 6 to 15 units ahead; the
        # distance read from the sphere's width runs somewhat high, and the
        # vehicle slides on after the key is let go (further at low frame
        # rates), with the pit just beyond the weak point: from some way off
        # it throws, sets the mine off when it missed and creeps a little
        # closer, never as close as the pit's edge.
        log("cycle %d: the weak point %.0f units ahead" % (cycle, distance))
        if distance > 40:
            hold("w", 0.5)
            continue
        if distance <= 24:
            grab(save="c%d-throw%d" % (cycle, throws))
            click(3)
            throws += 1
            time.sleep(2.5)
            if not hud_shown(grab()):
                continue
            # Missed: set the mine off.
            click(3)
            time.sleep(1.0)
        if distance > 13:
            # Held over a few frames: a key in its first frame does not move
            # the vehicle yet.
            hold("w", 0.3)
            time.sleep(1.2)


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
        # The cinematic leaves the vehicle turned 45 degrees to the left of
        # north (toward +x): as much to the right faces north.
        mine_on_weak_point(cycle, int(0.785 / 0.001444))
        grab(save="c%d-life-lost" % cycle)
        if cycle < 3:
            # The vehicle is put facing north at the arena's middle while the
            # boss shows its hurt face; once the HUD is back, to the strip.
            if not wait_for_hud(30):
                stuck("the HUD did not come back after the life lost")
            hold("w", 4.0)
    into_the_portal()
    return 0


if __name__ == "__main__":
    sys.exit(main())
