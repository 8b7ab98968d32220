#!/usr/bin/env python3
"""Checks the shipped layout of the game levels that it has a table for,
from their level files:

- no two drawn boxes show a face in one plane facing the same way (they
  would flicker against each other), also with the moving parts at each
  stop of their path, the final doors and arena gates sunk and the doors
  fallen open;
- the way is floored wherever the table says, and each moving platform
  that bridges a gap meets the floor on both sides of it, flush;
- every key, checkpoint and button stands on a floor;
- from no checkpoint is an enemy set off: the vehicle standing there is out
  of each kamikaze's trigger sphere and each flying turret's activator, and
  out of each turret's sight (its range, or a wall in the line);
- from every checkpoint the starting camera sees the vehicle: it is outside
  every box and nothing drawn stands between them;
- driving from its start, with the doors open, the vehicle reaches every
  key, checkpoint, button and exit (no room is sealed).

    python3 assets/Levels/generate/layout_check.py [--assets DIR]

Prints one line per fault and exits 1 when there is one.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))

EPS = 1e-3
# The camera that follows the vehicle: this far behind it and this high.
CAMERA_BEHIND, CAMERA_UP = 10.0, 4.0
# The vehicle's centre above the point it stands on, and its half size.
VEHICLE_CENTRE, VEHICLE_HALF = 0.5, (0.8, 0.5, 1.0)
# A respawned vehicle may roll a little before the player acts.
TRIGGER_MARGIN = 2.0
# The camera keeps this far out of any box (its near plane).
CAMERA_CLEARANCE = 0.3

# Per level: the strips of the way that must be floored (x0, x1, z0, z1,
# top y) and the moving platforms that bridge a gap (name: (x0, x1) of the gap).
LAYOUTS = {
    "LevelCloset": {
        "way": [(-20.0, 82.0, -10.0, 10.0, 0.0), (98.0, 244.0, -10.0, 10.0, 0.0),
                (143.0, 157.0, -24.0, -10.0, 0.0)],
        "bridges": {"MovingShelf": (82.0, 98.0)},
    },
    "Blackboard": {
        "way": [(-20.0, 62.0, -11.0, 11.0, 0.0), (62.0, 98.0, -4.5, 4.5, 0.0), (98.0, 178.0, -20.0, 20.0, 0.0),
                (178.0, 234.0, -11.0, 11.0, 0.0)],
        "bridges": {},
    },
    "Cinta": {
        "way": [(-20.0, 60.0, -10.0, 10.0, 0.0), (66.0, 126.0, -10.0, 10.0, 10.0), (132.0, 196.0, -10.0, 10.0, 20.0),
                (202.0, 256.0, -10.0, 10.0, 30.0), (174.0, 186.0, -24.0, -10.0, 20.0)],
        "bridges": {"LiftFirst": (60.0, 66.0), "LiftSecond": (126.0, 132.0), "LiftTop": (196.0, 202.0)},
    },
}


# --- maths -----------------------------------------------------------------

def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def qrot(q, v):
    x, y, z, w = q
    u = (x, y, z)
    t = tuple(2.0 * c for c in cross(u, v))
    return tuple(v[i] + w * t[i] + cross(u, t)[i] for i in range(3))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def add(a, b):
    return tuple(a[i] + b[i] for i in range(3))


def sub(a, b):
    return tuple(a[i] - b[i] for i in range(3))


def dist(a, b):
    return math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))


QUARTER_X = (math.sqrt(0.5), 0.0, 0.0, math.sqrt(0.5))


class Box:
    """A drawn or colliding box in world space: centre, rotation, half sizes."""

    def __init__(self, name, centre, quat, half):
        self.name, self.centre, self.quat, self.half = name, centre, quat, half

    def axes(self):
        return [qrot(self.quat, e) for e in ((1, 0, 0), (0, 1, 0), (0, 0, 1))]

    def aabb(self):
        """(lo, hi) when the box is axis-aligned, else None."""
        ext = [0.0, 0.0, 0.0]
        for axis, h in zip(self.axes(), self.half):
            for i in range(3):
                c = abs(axis[i])
                if EPS < c < 1.0 - EPS:
                    return None
                ext[i] += c * h
        return (tuple(self.centre[i] - ext[i] for i in range(3)), tuple(self.centre[i] + ext[i] for i in range(3)))

    def local(self, p):
        d = sub(p, self.centre)
        return tuple(sum(d[i] * a[i] for i in range(3)) for a in self.axes())

    def contains(self, p, grow=0.0):
        return all(abs(c) < h + grow for c, h in zip(self.local(p), self.half))

    def crosses(self, a, b):
        """True when the segment a-b passes through the box's inside."""
        la, lb = self.local(a), self.local(b)
        t0, t1 = 0.0, 1.0
        for i in range(3):
            d = lb[i] - la[i]
            if abs(d) < 1e-9:
                if abs(la[i]) >= self.half[i] - EPS:
                    return False
                continue
            u0, u1 = (-self.half[i] - la[i]) / d, (self.half[i] - la[i]) / d
            if u0 > u1:
                u0, u1 = u1, u0
            t0, t1 = max(t0, u0), min(t1, u1)
            if t1 - t0 <= 1e-6:
                return False
        return True


# --- the level file ----------------------------------------------------------

def vec(v):
    return (v["x"], v["y"], v["z"])


class Node:
    def __init__(self, raw, parent):
        self.raw, self.parent = raw, parent
        self.name = raw.get("mName", "")
        self.components = raw.get("mComponentMap") or {}
        tags = raw.get("mTag")
        self.tags = tags if isinstance(tags, list) else ([tags] if isinstance(tags, str) else [])
        t = raw.get("mTransform")
        self.pos = vec(t["mPosition"]) if t else (0.0, 0.0, 0.0)
        q = t["mQuat"] if t else {"x": 0, "y": 0, "z": 0, "w": 1}
        self.quat = (q["x"], q["y"], q["z"], q["w"])
        self.scale = vec(t["mScale"]) if t else (1.0, 1.0, 1.0)

    def world(self, pos=None, quat=None):
        """World position, rotation and scale, with this node's own pose replaced when given."""
        pos = self.pos if pos is None else pos
        quat = self.quat if quat is None else quat
        if self.parent is None:
            return pos, quat, self.scale
        ppos, pquat, pscale = self.parent.world()
        wpos = add(ppos, qrot(pquat, tuple(pscale[i] * pos[i] for i in range(3))))
        return wpos, qmul(pquat, quat), tuple(pscale[i] * self.scale[i] for i in range(3))

    def ancestors(self):
        n = self.parent
        while n is not None:
            yield n
            n = n.parent


class LevelFile:
    def __init__(self, path):
        with open(path) as f:
            data = json.load(f)
        self.nodes = []
        self._walk(data["GameObjects"], None)
        self.by_name = {}
        for n in self.nodes:
            self.by_name.setdefault(n.name, n)

    def _walk(self, raw, parent):
        for child in raw.get("mChildList") or []:
            if child is None:
                continue
            node = Node(child, parent)
            self.nodes.append(node)
            self._walk(child, node)

    def with_component(self, name):
        return [n for n in self.nodes if name in n.components]

    def tagged(self, tag):
        return [n for n in self.nodes if tag in n.tags]


def box_of(node, label=None, pos=None, quat=None):
    wpos, wquat, wscale = node.world(pos, quat)
    return Box(label or node.name, wpos, wquat, tuple(abs(s) / 2 for s in wscale))


def in_world(node):
    """False for the screens and the HUD that hang far below the world."""
    pos, _, _ = node.world()
    return pos[1] > -1000.0


def drawn_boxes(level):
    """Every drawn cube of the world in each pose it takes."""
    boxes = []
    for n in level.nodes:
        r = n.components.get("ModelRenderer")
        if not r or r.get("mModelName") != "Cube" or not r.get("mVisible", True) or not in_world(n):
            continue
        if any(a.name == "Durvo" for a in [n] + list(n.ancestors())):
            continue
        # A turning part takes every angle: no one pose of it stands for them.
        if any("RotatingCrane" in a.components for a in [n] + list(n.ancestors())):
            continue
        boxes.append(box_of(n))
        boxes.extend(moved_poses(n))
    return boxes


def moved_poses(n):
    """The other poses a drawn box takes in play."""
    poses = []
    path = n.components.get("Path3D")
    if path and "MovingBlock" in n.components:
        for p in path["PathsPoint"]:
            poses.append(box_of(n, "%s at %s" % (n.name, p["mName"]), pos=vec(p["mPoint"])))
    if "FinalDoorOpening" in n.components:
        # It sinks by its height and a little more.
        sunk = (n.pos[0], n.pos[1] - n.scale[1] - 0.05, n.pos[2])
        poses.append(box_of(n, n.name + " sunk", pos=sunk))
    gate = n.components.get("EndBattle")
    if gate:
        poses.append(box_of(n, n.name + " sunk", pos=vec(gate["mFinalPos"])))
    hinge = n.parent
    if hinge is not None and "MedievalDoor" in hinge.components:
        hpos, hquat, _ = hinge.world()
        wpos, wquat, wscale = n.world()
        off = sub(wpos, hpos)
        turned = qmul(hquat, qmul(QUARTER_X, (-hquat[0], -hquat[1], -hquat[2], hquat[3])))
        poses.append(Box(n.name + " fallen", add(hpos, qrot(turned, off)), qmul(turned, wquat),
                         tuple(abs(s) / 2 for s in wscale)))
    return poses


# --- the checks ---------------------------------------------------------------

def same_plane_faces(boxes):
    faults = []
    faces = {}
    for b in boxes:
        bb = b.aabb()
        if bb is None:
            continue
        lo, hi = bb
        for axis in range(3):
            for side, value in ((-1, lo[axis]), (1, hi[axis])):
                others = [i for i in range(3) if i != axis]
                rect = [(lo[i], hi[i]) for i in others]
                faces.setdefault((axis, side, round(value, 3)), []).append((b, rect))
    for (axis, side, value), group in faces.items():
        for i in range(len(group)):
            for j in range(i + 1, len(group)):
                (a, ra), (b, rb) = group[i], group[j]
                if a.name.split(" ")[0] == b.name.split(" ")[0]:
                    continue
                w = min(ra[0][1], rb[0][1]) - max(ra[0][0], rb[0][0])
                h = min(ra[1][1], rb[1][1]) - max(ra[1][0], rb[1][0])
                if w > EPS and h > EPS:
                    faults.append("%s and %s show a face in one plane (%s = %g, facing %s)"
                                  % (a.name, b.name, "xyz"[axis], value, "+" if side > 0 else "-"))
    return faults


def floor_tops(level, moving=False):
    """(lo, hi) of the floors' boxes; moving platforms only when asked."""
    tops = []
    for n in level.tagged("Floor"):
        if ("MovingBlock" in n.components) != moving or not in_world(n):
            continue
        bb = box_of(n).aabb()
        if bb is not None:
            tops.append((n, bb))
    return tops


def floored(tops, x, z, y):
    return any(lo[0] - EPS <= x <= hi[0] + EPS and lo[2] - EPS <= z <= hi[2] + EPS and abs(hi[1] - y) < 0.01
               for _, (lo, hi) in tops)


def way_faults(level, layout):
    faults = []
    tops = floor_tops(level)
    for x0, x1, z0, z1, y in layout["way"]:
        holes = []
        steps = int(round((x1 - x0) / 0.25))
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            for k in range(9):
                z = z0 + (z1 - z0) * k / 8
                if not floored(tops, x, z, y) and not bridged(layout, x):
                    holes.append(x)
                    break
        if holes:
            faults.append("the way at y %g has no floor from x %g to %g" % (y, min(holes), max(holes)))
    return faults


def bridged(layout, x):
    return any(g0 + EPS < x < g1 - EPS for g0, g1 in layout["bridges"].values())


def bridge_faults(level, layout):
    faults = []
    tops = floor_tops(level)
    for name, (g0, g1) in layout["bridges"].items():
        n = level.by_name.get(name)
        if n is None or "Path3D" not in n.components:
            faults.append("no moving platform %s" % name)
            continue
        stops = [box_of(n, pos=vec(p["mPoint"])).aabb() for p in n.components["Path3D"]["PathsPoint"]]
        for edge, sign in ((g0, -1), (g1, 1)):
            side = [(lo, hi) for _, (lo, hi) in tops if abs((lo[0] if sign > 0 else hi[0]) - edge) < EPS
                    and lo[0] - EPS <= edge <= hi[0] + EPS]
            meets = any(abs((lo[0] if sign < 0 else hi[0]) - edge) < 0.05 and any(abs(hi[1] - fhi[1]) < 0.01
                                                                                  for _, fhi in side)
                        for lo, hi in stops)
            if not meets:
                faults.append("%s never meets the floor at x %g flush with it" % (name, edge))
    return faults


def standing_faults(level):
    faults = []
    tops = floor_tops(level)
    things = level.tagged("Checkpoint") + level.tagged("Objective") + level.with_component("Button")
    for n in level.with_component("Button"):
        things.append(n.parent)
    for n in things:
        if n is None or "Button" in n.components:
            continue
        pos, _, _ = n.world()
        if not any(lo[0] - EPS <= pos[0] <= hi[0] + EPS and lo[2] - EPS <= pos[2] <= hi[2] + EPS
                   and hi[1] - EPS <= pos[1] + 0.5 and hi[1] >= pos[1] - 1.5 for _, (lo, hi) in tops):
            faults.append("%s at (%g, %g, %g) stands on no floor" % ((n.name,) + pos))
    return faults


def blockers(level):
    """Boxes that stop a line of sight: walls, doors and crates that collide."""
    out = []
    for n in level.nodes:
        col = n.components.get("Collider")
        r = n.components.get("ModelRenderer")
        if not col or not r or r.get("mModelName") != "Cube" or not in_world(n):
            continue
        if col.get("Collider 0", {}).get("mGhost") or col.get("mCollisionGroup") not in (3, 8, 11):
            continue
        out.append(box_of(n))
    return out


def checkpoint_faults(level):
    faults = []
    drawn = [b for b in drawn_boxes(level)]
    walls = blockers(level)
    for cp in level.tagged("Checkpoint"):
        pos, quat, _ = cp.world()
        vehicle = add(pos, (0.0, VEHICLE_CENTRE, 0.0))
        for k in level.with_component("Kamikaze"):
            s = k.components["Kamikaze"]
            # It looks for the vehicle from wherever its patrol has taken it.
            d = patrol_distance(k, vehicle)
            if d < s["triggerRadiusPoint"] + TRIGGER_MARGIN:
                faults.append("%s sets off %s (%.1f from its patrol, radius %g)"
                              % (cp.name, k.name, d, s["triggerRadiusPoint"]))
        for a in level.with_component("FlyingEnemyActivator"):
            box = box_of(a)
            box.half = tuple(h * s for h, s in zip(box.half, scale_of(a.components.get("Collider"))))
            if box.contains(vehicle, TRIGGER_MARGIN + max(VEHICLE_HALF)):
                faults.append("%s lies in the activator of %s" % (cp.name, a.parent.name if a.parent else a.name))
        for t in level.with_component("Turret"):
            tpos, _, _ = t.world()
            d = dist(vehicle, tpos)
            reach = t.components["Turret"].get("mDistance2Attack", 30.0)
            if d < reach + TRIGGER_MARGIN and not any(w.crosses(tpos, vehicle) for w in walls):
                owner = t.parent.name if t.parent else t.name
                faults.append("%s is in sight of %s (%.1f, its range %g)" % (cp.name, owner, d, reach))
        forward = qrot(quat, (0.0, 0.0, 1.0))
        camera = add(sub(vehicle, tuple(CAMERA_BEHIND * f for f in forward)), (0.0, CAMERA_UP, 0.0))
        for b in drawn:
            if b.contains(camera, CAMERA_CLEARANCE):
                faults.append("the camera of %s starts inside %s" % (cp.name, b.name))
            elif b.crosses(camera, vehicle) and not b.contains(vehicle):
                faults.append("from the camera of %s, %s hides the vehicle" % (cp.name, b.name))
    return faults


CELL = 0.5


def solid_boxes(level):
    """What the vehicle bumps into, in the pose it has once the level's
    puzzles are solved: doors fallen open, final doors and gates sunk."""
    out = []
    for n in level.nodes:
        col = n.components.get("Collider")
        if not col or not in_world(n) or col.get("Collider 0", {}).get("mGhost"):
            continue
        if col.get("mCollisionGroup") not in (3, 8, 11) or "Tape" in n.name:
            continue
        if "MovingBlock" in n.components or "FallingCrane" in n.components:
            continue
        poses = moved_poses(n)
        box = poses[-1] if poses else box_of(n)
        box.half = tuple(h * s for h, s in zip(box.half, scale_of(col)))
        out.append(box)
    return out


def reach_faults(level, layout):
    """Floods the floors from the vehicle's start, cell by cell, past what
    the vehicle bumps into; a lift's cells lie on both floors it joins."""
    tops = floor_tops(level) + [(n, box_of(n, pos=vec(p["mPoint"])).aabb())
                                for n, _ in floor_tops(level, moving=True)
                                for p in n.components["Path3D"]["PathsPoint"]]
    heights = sorted({y for *_, y in layout["way"]})
    blocks = [b.aabb() for b in solid_boxes(level)]
    blocks = [b for b in blocks if b is not None]
    xs = [x for x0, x1, *_ in layout["way"] for x in (x0, x1)]
    zs = [z for _, _, z0, z1, _ in layout["way"] for z in (z0, z1)]
    x_lo, z_lo = min(xs), min(zs)
    nx, nz = int((max(xs) - x_lo) / CELL) + 1, int((max(zs) - z_lo) / CELL) + 1

    def centre(i, k):
        return x_lo + (i + 0.5) * CELL, z_lo + (k + 0.5) * CELL

    def open_cell(i, k, y):
        x, z = centre(i, k)
        if not floored(tops, x, z, y):
            return False
        for lo, hi in blocks:
            if (lo[0] - VEHICLE_HALF[0] < x < hi[0] + VEHICLE_HALF[0] and lo[2] - VEHICLE_HALF[0] < z
                    < hi[2] + VEHICLE_HALF[0] and lo[1] < y + 1.5 and hi[1] > y + 0.3):
                return False
        return True

    start = level.by_name["Durvo"].world()[0]
    first = (int((start[0] - x_lo) / CELL), int((start[2] - z_lo) / CELL), min(heights, key=lambda h: abs(h - start[1])))
    seen, todo, cache = {first}, [first], {}

    def passable(cell):
        if cell not in cache:
            i, k, y = cell
            cache[cell] = 0 <= i < nx and 0 <= k < nz and open_cell(i, k, y)
        return cache[cell]

    while todo:
        i, k, y = todo.pop()
        steps = [(i + 1, k, y), (i - 1, k, y), (i, k + 1, y), (i, k - 1, y)] + [(i, k, h) for h in heights if h != y]
        for cell in steps:
            if cell not in seen and passable(cell):
                seen.add(cell)
                todo.append(cell)
    faults = []
    targets = level.tagged("Objective") + level.tagged("Checkpoint") + level.with_component("ChangeLevelCollision")
    targets += [b.parent for b in level.with_component("Button") if b.parent is not None]
    for t in targets:
        x, y, z = t.world()[0]
        y = min(heights, key=lambda h: abs(h - y) if h <= y + 0.5 else 1e9)
        near = [(i, k, y) for i in range(int((x - x_lo) / CELL) - 3, int((x - x_lo) / CELL) + 4)
                for k in range(int((z - z_lo) / CELL) - 3, int((z - z_lo) / CELL) + 4)]
        if not any(c in seen for c in near):
            faults.append("the vehicle cannot reach %s at (%g, %g, %g)" % (t.name, x, t.world()[0][1], z))
    return faults


def patrol_distance(kamikaze, p):
    """The least distance from p to the kamikaze's patrol (its path, or where it stands)."""
    path = kamikaze.components.get("Path3D")
    points = [vec(q["mPoint"]) for q in path["PathsPoint"]] if path else [kamikaze.world()[0]]
    best = dist(p, points[0])
    for a, b in zip(points, points[1:]):
        ab = sub(b, a)
        length = sum(c * c for c in ab)
        t = 0.0 if length == 0 else max(0.0, min(1.0, sum(x * y for x, y in zip(sub(p, a), ab)) / length))
        best = min(best, dist(p, add(a, tuple(t * c for c in ab))))
    return best


def scale_of(collider):
    if not collider:
        return (1.0, 1.0, 1.0)
    return vec(collider.get("Collider 0", {}).get("mScale", {"x": 1, "y": 1, "z": 1}))


def check(assets, name, layout=None):
    level = LevelFile(os.path.join(assets, "Levels", name + ".json"))
    layout = layout or LAYOUTS[name]
    faults = same_plane_faces(drawn_boxes(level)) + way_faults(level, layout) + bridge_faults(level, layout)
    faults += standing_faults(level) + checkpoint_faults(level) + reach_faults(level, layout)
    return ["%s: %s" % (name, f) for f in faults]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--assets", default=ASSETS)
    parser.add_argument("levels", nargs="*", default=sorted(LAYOUTS))
    args = parser.parse_args()
    faults = []
    for name in args.levels:
        faults += check(args.assets, name)
    for f in faults:
        print(f)
    if faults:
        return 1
    print("%d level layouts checked" % len(args.levels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
