#pragma once
// A path as debug lines: straight lines between the points of each segment
// and on to the next segment, and every other step of each Bezier curve.
// Drawing evaluates the path, so a path that turns its owner turns it.
class Path3D;

class PathDebugDraw {
public:
    static void Draw(Path3D& path);
};
