/*
 * Draws a translate, rotate or scale handle set over a 3D object and turns mouse drags on it into
 * changes to the caller's matrix. Interact rebuilds the camera, the mouse ray and the handle size,
 * passes them to one handler per operation, then draws the handles. A handler either continues the
 * running drag or hit-tests the handles and may start one. Everything passes through one shared
 * state object, so the rectangle and draw list must be set before Interact. The caller must feed
 * the written matrix back in on the next frame, because drags are computed against the matrix
 * passed in.
 */
#include "vexlorengine/editor/TransformGizmo.h"

#include "vexlorengine/editor/GizmoMatrix.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kEpsilon = FLT_EPSILON;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kRadToDeg = 57.295776f;
// Lower bound for scale factors, so that a drag past the centre can neither flatten nor mirror the
// object.
constexpr float kMinScale = 0.001f;
// Also sizes the point arrays for the half rings and for the angle fan.
constexpr int kHalfCircleSegments = 64;
constexpr float kScreenRingMargin = 1.2f;

const GizmoVector kAxes[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

// Indexed by axis, X first. ImU32 in ImGui's default packing keeps alpha in the top byte and red
// in the lowest, so these read as red, green and blue.
constexpr ImU32 kAxisColours[3] = {0xFF0000AA, 0xFF00AA00, 0xFFAA0000};
// Indexed by the axis the plane is perpendicular to: entry 0 belongs to the YZ square.
constexpr ImU32 kPlaneColours[3] = {0x610000AA, 0x6100AA00, 0x61AA0000};
constexpr ImU32 kHighlight = 0x8A1080FF;
constexpr ImU32 kCentre = 0xFFFFFFFF;
constexpr ImU32 kTrail = 0xAAAAAAAA;
constexpr ImU32 kHatch = 0x80000000;
constexpr ImU32 kScaleBase = 0xFF404040;
constexpr ImU32 kFanFill = 0x801080FF;
constexpr ImU32 kFanBorder = 0xFF1080FF;
constexpr ImU32 kTextShadow = 0xFF000000;
constexpr ImU32 kTextColour = 0xFFFFFFFF;

// Points p on the plane satisfy normal.Dot3(p) == d, with a unit normal.
struct Plane {
    GizmoVector normal;
    float d = 0.0f;
};

// Holds two kinds of data: values ComputeContext rebuilds on each Interact, and drag values that
// must survive from the click to the release.
struct GizmoState {
    ImDrawList* drawList = nullptr;
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f, ratio = 1.0f;
    GizmoMode mode = GizmoMode::Local;

    // Vectors are rows, so products read left to right: model * view * projection. Translation
    // sits in row 3.
    GizmoMatrix view, projection, viewProjection;
    GizmoMatrix model, modelInverse, source, sourceInverse, mvp;
    // The object's own normalised axes, whatever the mode.
    GizmoMatrix modelLocal, modelLocalInverse;
    // Row lengths of the source matrix. The orthonormalised matrices lose them, so results built
    // from modelLocal have to multiply the scale back in.
    GizmoVector sourceScale;
    GizmoVector cameraEye, cameraRight, cameraUp, cameraDir;
    GizmoVector rayOrigin, rayDir;
    // World length of a handle that covers 0.1 clip units at the object's depth. Multiplying by it
    // keeps the gizmo the same size on screen at any distance.
    float screenFactor = 1.0f;
    ImVec2 centre, squareMin, squareMax;
    // Pixel radius of the screen ring. DrawRotation sets it and RotateHit reads it on the next
    // frame.
    float circleRadius = 0.0f;

    bool usingDrag = false;
    bool over = false;
    // Keeps its last value after the drag ends, so read it together with usingDrag.
    int currentMoveType = TransformGizmo::None;

    Plane dragPlane;
    // World point first grabbed, object position at that moment, and the offset between them
    // divided by screenFactor.
    GizmoVector dragPlaneOrigin, matrixOrigin, relativeOrigin;
    // Unit direction from the object's centre to the point grabbed on the ring; angles are
    // measured from it.
    GizmoVector rotationStart;
    // Total turn since the click, and the part of it already written to the caller's matrix.
    float rotationAngle = 0.0f, previousAngle = 0.0f;
    // Factor since the click, and the object's scale at the click. The result is their product.
    GizmoVector scale{1, 1, 1, 0}, scaleAtStart{1, 1, 1, 0};
    float mouseXAtStart = 0.0f;

    // Sign and visibility per axis from the last frame without a drag. AxisAndPlane reuses them
    // during one so that handles don't flip or vanish under the mouse.
    float axisFactor[3] = {1, 1, 1};
    bool axisVisible[3] = {true, true, true};
    bool planeVisible[3] = {true, true, true};

    bool itemHoveredLastFrame = false;
};

// The only instance: two objects handled in the same frame would share one drag.
GizmoState gState;

// Helpers -------------------------------------------------------------------

Plane BuildPlane(const GizmoVector& point, const GizmoVector& normal) {
    Plane plane;
    plane.normal = GizmoVector(normal.x, normal.y, normal.z, 0.0f).Normalized();
    plane.d = plane.normal.Dot3(point);
    return plane;
}

// Distance along dir to the plane, in units of dir's length. A ray nearly parallel to the plane
// yields -1, which is also a possible distance to a plane behind the origin.
float RayPlaneDistance(const GizmoVector& origin, const GizmoVector& dir, const Plane& plane) {
    const float denominator = plane.normal.Dot3(dir);
    if (std::fabs(denominator) < kEpsilon) return -1.0f;
    return (plane.d - plane.normal.Dot3(origin)) / denominator;
}

GizmoVector RayHit(const Plane& plane) {
    return gState.rayOrigin + gState.rayDir * RayPlaneDistance(gState.rayOrigin, gState.rayDir, plane);
}

// The matrix must fit the point's space: mvp for model-space points, viewProjection for world
// points. Screen y grows downward, hence the flipped sign: a projected (0.5, 0.5) in an 800 by 600
// rectangle at the origin lands on pixel (600, 150).
ImVec2 WorldToScreen(const GizmoVector& point, const GizmoMatrix& matrix) {
    GizmoVector q = point.TransformPoint(matrix);
    // Keeps the sign of w while moving it off zero, so a point level with the camera gives large
    // but finite coordinates.
    const float w = std::fabs(q.w) > kEpsilon ? q.w : (q.w < 0 ? -kEpsilon : kEpsilon);
    return ImVec2((0.5f * q.x / w + 0.5f) * gState.width + gState.x,
                  (0.5f - 0.5f * q.y / w) * gState.height + gState.y);
}

// Dividing y by the aspect ratio puts both directions in units of half the width. In a 1600 by 800
// rectangle, y = 0.2 is 80 pixels and becomes 0.1, the same value as 80 pixels across.
GizmoVector ToClip(const GizmoVector& point) {
    GizmoVector q = point.TransformPoint(gState.mvp);
    if (std::fabs(q.w) > kEpsilon) q = q * (1.0f / q.w);
    q.y /= gState.ratio;
    return q;
}

float ClipSpaceLength(const GizmoVector& a, const GizmoVector& b) {
    const GizmoVector d = ToClip(b) - ToClip(a);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Shoelace formula over the four projected corners. The absolute value makes the result
// independent of the winding, which changes when the plane is seen from behind.
float ParallelogramArea(const GizmoVector& u, const GizmoVector& v) {
    const GizmoVector corners[4] = {ToClip({0, 0, 0, 0}), ToClip(u), ToClip(u + v), ToClip(v)};
    float twiceArea = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const GizmoVector& a = corners[i];
        const GizmoVector& b = corners[(i + 1) % 4];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twiceArea) * 0.5f;
}

// Projects the point on the line and clamps to the ends. A segment with no length returns a, which
// avoids dividing by zero when an axis points straight at the viewer.
ImVec2 ClosestOnSegment(const ImVec2& point, const ImVec2& a, const ImVec2& b) {
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float length = std::sqrt(vx * vx + vy * vy);
    if (length < kEpsilon) return a;
    const float nx = vx / length, ny = vy / length;
    const float t = (point.x - a.x) * nx + (point.y - a.y) * ny;
    if (t < 0.0f) return a;
    if (t > length) return b;
    return ImVec2(a.x + nx * t, a.y + ny * t);
}

float DistanceSquared(const ImVec2& a, const ImVec2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Reads three steps, one per component.
void SnapVector(GizmoVector& v, const float* snap) {
    for (int i = 0; i < 3; ++i) v[i] = TransformGizmo::SnapValue(v[i], snap[i]);
}

ImDrawList* DrawList() {
    return gState.drawList;
}

// Draws the text twice, dark first and one pixel further out, so it stays readable on bright
// scenes.
void InfoText(const ImVec2& at, const char* text) {
    if (!DrawList()) return;
    DrawList()->AddText(ImVec2(at.x + 15, at.y + 15), kTextShadow, text);
    DrawList()->AddText(ImVec2(at.x + 14, at.y + 14), kTextColour, text);
}

bool InsideCentreSquare(const ImVec2& mouse) {
    return mouse.x >= gState.squareMin.x && mouse.x <= gState.squareMax.x && mouse.y >= gState.squareMin.y &&
           mouse.y <= gState.squareMax.y;
}

// A click starts a drag only when no widget or ImGui window claims the mouse. Last frame's hover
// counts too, since widgets submitted after the gizmo have not yet reported this frame.
bool CanActivate() {
    const bool hovered = ImGui::IsAnyItemHovered();
    const bool blocked = hovered || gState.itemHoveredLastFrame || ImGui::IsAnyItemActive() ||
                         ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow);
    return ImGui::IsMouseClicked(0) && !blocked;
}

// Context --------------------------------------------------------------------

void ComputeContext(const float* view, const float* projection, const float* matrix, GizmoMode mode) {
    GizmoState& s = gState;
    s.mode = mode;
    s.view = GizmoMatrix::FromFloats(view);
    s.projection = GizmoMatrix::FromFloats(projection);
    s.source = GizmoMatrix::FromFloats(matrix);
    // Local handles follow the object's rotation; World handles keep only its position. Neither
    // carries scale, so the model rows are unit axes that can be used directly for projections.
    if (mode == GizmoMode::Local) {
        s.model = s.source;
        s.model.Orthonormalize();
    } else {
        s.model = GizmoMatrix::Translation(s.source.Translation());
    }
    s.sourceScale = GizmoVector(s.source.Row(0).Length(), s.source.Row(1).Length(), s.source.Row(2).Length());
    s.modelLocal = s.source;
    s.modelLocal.Orthonormalize();
    s.modelLocalInverse = s.modelLocal.Inverse();
    s.modelInverse = s.model.Inverse();
    s.sourceInverse = s.source.Inverse();
    s.viewProjection = s.view * s.projection;
    s.mvp = s.model * s.viewProjection;

    // The inverse view matrix places the camera in the world: its rows are right, up, the depth
    // axis and the eye position.
    const GizmoMatrix viewInverse = s.view.Inverse();
    s.cameraRight = viewInverse.Row(0);
    s.cameraUp = viewInverse.Row(1);
    s.cameraDir = viewInverse.Row(2);
    s.cameraEye = viewInverse.Row(3);

    // The camera's right vector is parallel to the image, so it is not foreshortened. If one unit
    // of it spans 0.25 clip units, the factor is 0.1 / 0.25 = 0.4.
    const GizmoVector rightInModel = s.cameraRight.TransformVector(s.modelInverse);
    const float rightLength = ClipSpaceLength(GizmoVector(), rightInModel);
    s.screenFactor = rightLength > kEpsilon ? 0.1f / rightLength : 1.0f;

    s.centre = WorldToScreen(GizmoVector(), s.mvp);
    // A 20 pixel square around the centre, used to grab the free-move and uniform-scale handle.
    s.squareMin = ImVec2(s.centre.x - 10, s.centre.y - 10);
    s.squareMax = ImVec2(s.centre.x + 10, s.centre.y + 10);

    const ImVec2 mouse = ImGui::GetIO().MousePos;
    // Maps the mouse to -1..1 within the rectangle, with y turned upward. With x = 100 and width =
    // 800, a mouse at 300 gives 200 / 800 * 2 - 1 = -0.5.
    const float mx = ((mouse.x - s.x) / s.width) * 2.0f - 1.0f;
    const float my = (1.0f - (mouse.y - s.y) / s.height) * 2.0f - 1.0f;
    const GizmoMatrix unproject = s.viewProjection.Inverse();
    // Unprojects two depths under the same pixel. Both need their own division by w before they
    // can be subtracted to give the ray's direction.
    GizmoVector nearPoint = GizmoVector(mx, my, 0, 1).TransformPoint(unproject);
    GizmoVector farPoint = GizmoVector(mx, my, 1, 1).TransformPoint(unproject);
    if (std::fabs(nearPoint.w) > kEpsilon) nearPoint = nearPoint * (1.0f / nearPoint.w);
    if (std::fabs(farPoint.w) > kEpsilon) farPoint = farPoint * (1.0f / farPoint.w);
    s.rayOrigin = GizmoVector(nearPoint.x, nearPoint.y, nearPoint.z, 0);
    s.rayDir = (farPoint - nearPoint).Normalized();
    s.rayDir.w = 0.0f;
}

// The axis i and its plane's two directions, flipped toward the viewer.
void AxisAndPlane(int i, GizmoVector& axis, GizmoVector& planeX, GizmoVector& planeY, bool& axisVisible,
                  bool& planeVisible) {
    GizmoState& s = gState;
    const int ix = (i + 1) % 3, iy = (i + 2) % 3;
    axis = kAxes[i];
    planeX = kAxes[ix];
    planeY = kAxes[iy];
    // The signs and visibility of the last idle frame stay in force for the whole drag.
    if (s.usingDrag) {
        axis = axis * s.axisFactor[i];
        planeX = planeX * s.axisFactor[ix];
        planeY = planeY * s.axisFactor[iy];
        axisVisible = s.axisVisible[i];
        planeVisible = s.planeVisible[i];
        return;
    }
    // Picks the half of the axis that looks longer on screen, which under perspective is the one
    // nearer the viewer. Near-equal lengths keep the positive side, so rounding does not make the
    // handle flicker.
    auto factor = [](const GizmoVector& d) {
        const float own = ClipSpaceLength(GizmoVector(), d);
        const float opposite = ClipSpaceLength(GizmoVector(), -d);
        return (own < opposite && std::fabs(own - opposite) > kEpsilon) ? -1.0f : 1.0f;
    };
    const float fa = factor(axis), fx = factor(planeX), fy = factor(planeY);
    axis = axis * fa;
    planeX = planeX * fx;
    planeY = planeY * fy;
    // Seen side on, an axis measures about 0.1, so it disappears once foreshortened to roughly a
    // fifth. A plane seen face on spans about 0.01 and disappears at a quarter of that.
    axisVisible = ClipSpaceLength(GizmoVector(), axis * s.screenFactor) > 0.02f;
    planeVisible = ParallelogramArea(planeX * s.screenFactor, planeY * s.screenFactor) > 0.0025f;
    s.axisFactor[i] = fa;
    s.axisFactor[ix] = fx;
    s.axisFactor[iy] = fy;
    s.axisVisible[i] = axisVisible;
    s.planeVisible[i] = planeVisible;
}

// Hit tests ------------------------------------------------------------------

// The normal of the plane through axis n that faces the camera most.
GizmoVector FacingNormal(const GizmoVector& n) {
    // n x (n x t) is t's component across n, reversed. With n = (1,0,0) and t = (0,0,-1) it gives
    // (0,0,1): perpendicular to the axis and pointing back at the camera.
    const GizmoVector toModel = (gState.model.Translation() - gState.cameraEye).Normalized();
    return n.Cross(n.Cross(toModel)).Normalized();
}


// The axis under the mouse (0..2), or -1; with planes, the plane (3..5).
int HitAxisOrPlane(bool withPlanes) {
    // The loop stops at the first axis index with a hit, so lower indices win. Within one index
    // the plane is tested last and overrides the arrow.
    GizmoState& s = gState;
    const GizmoVector origin = s.model.Translation();
    int found = -1;
    for (int i = 0; i < 3 && found < 0; ++i) {
        GizmoVector axis, planeX, planeY;
        bool axisVisible = false, planeVisible = false;
        AxisAndPlane(i, axis, planeX, planeY, axisVisible, planeVisible);
        axis = axis.TransformVector(s.model);
        planeX = planeX.TransformVector(s.model);
        planeY = planeY.TransformVector(s.model);
        // The arrow is tested on the plane through it that faces the camera
        // most: the plane normal to the axis holds the eye when the object
        // is straight ahead, and no ray meets it there.
        const GizmoVector axisHit = RayHit(BuildPlane(origin, FacingNormal(axis)));
        const ImVec2 hitOnScreen = WorldToScreen(axisHit, s.viewProjection);
        // The grab zone starts at a tenth of the arrow, leaving the middle to the centre handle.
        const ImVec2 start = WorldToScreen(origin + axis * (s.screenFactor * 0.1f), s.viewProjection);
        const ImVec2 end = WorldToScreen(origin + axis * s.screenFactor, s.viewProjection);
        // 144 is 12 squared: the mouse may be up to 12 pixels from the arrow.
        if (axisVisible && DistanceSquared(ClosestOnSegment(hitOnScreen, start, end), hitOnScreen) < 144.0f)
            found = i;
        if (!withPlanes) continue;
        const GizmoVector hit = RayHit(BuildPlane(origin, axis));
        // Dividing by screenFactor gives the offset in handle lengths, so the 0.5 to 0.8 square
        // below matches the one DrawTranslation paints, whatever the distance.
        const GizmoVector offset = (hit - origin) * (1.0f / s.screenFactor);
        const float dx = planeX.Dot3(offset);
        const float dy = planeY.Dot3(offset);
        if (planeVisible && dx >= 0.5f && dx <= 0.8f && dy >= 0.5f && dy <= 0.8f) found = 3 + i;
    }
    return found;
}

// The centre square comes first because the arrows begin close to it. Adding found to MoveX relies
// on the move types being consecutive: X, Y, Z, then YZ, ZX, XY.
int TranslateHit() {
    if (InsideCentreSquare(ImGui::GetIO().MousePos)) return TransformGizmo::MoveScreen;
    const int found = HitAxisOrPlane(true);
    return found < 0 ? TransformGizmo::None : TransformGizmo::MoveX + found;
}

int ScaleHit() {
    if (InsideCentreSquare(ImGui::GetIO().MousePos)) return TransformGizmo::ScaleXYZ;
    const int found = HitAxisOrPlane(false);
    return found < 0 ? TransformGizmo::None : TransformGizmo::ScaleX + found;
}

int RotateHit() {
    GizmoState& s = gState;
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const float distance = std::sqrt(DistanceSquared(mouse, s.centre));
    // The screen ring takes precedence over the axis rings, within about one pixel of the radius
    // last drawn.
    if (distance >= s.circleRadius - 1.0f && distance < s.circleRadius + 1.0f) return TransformGizmo::RotateScreen;
    const GizmoVector origin = s.model.Translation();
    for (int i = 0; i < 3; ++i) {
        const GizmoVector hit = RayHit(BuildPlane(origin, s.model.Row(i)));
        const GizmoVector offset = (hit - origin).Normalized();
        // Skips points farther from the camera than the centre, since only the front half of each
        // ring is drawn.
        if (offset.Dot3(s.rayDir) > kEpsilon) continue;
        // The direction from the centre to the hit, scaled to the handle size, is the ring point
        // nearest the hit. The ring counts as hit when that point lies within 8 pixels of the
        // mouse.
        const GizmoVector onCircle = offset.TransformVector(s.modelInverse);
        const ImVec2 onScreen = WorldToScreen(onCircle * s.screenFactor, s.mvp);
        if (DistanceSquared(onScreen, mouse) < 64.0f) return TransformGizmo::RotateX + i;
    }
    return TransformGizmo::None;
}

// Drags ----------------------------------------------------------------------

void StartPlaneDrag(int type, const GizmoVector& normal) {
    GizmoState& s = gState;
    s.usingDrag = true;
    s.currentMoveType = type;
    const GizmoVector origin = s.model.Translation();
    s.dragPlane = BuildPlane(origin, normal);
    s.dragPlaneOrigin = RayHit(s.dragPlane);
    s.matrixOrigin = origin;
    s.relativeOrigin = (s.dragPlaneOrigin - origin) * (1.0f / s.screenFactor);
}

// Where the drag point is now, relative to the model translation.
GizmoVector DragDelta() {
    GizmoState& s = gState;
    const float distance = std::fabs(RayPlaneDistance(s.rayOrigin, s.rayDir, s.dragPlane));
    const GizmoVector point = s.rayOrigin + s.rayDir * distance;
    // The grab offset was stored in handle lengths and is scaled by the current screenFactor, so
    // the mouse stays on the same spot of the handle even as the object moves nearer or farther.
    const GizmoVector newOrigin = point - s.relativeOrigin * s.screenFactor;
    GizmoVector delta = newOrigin - s.model.Translation();
    delta.w = 0.0f;
    return delta;
}

// Handlers call this after writing the matrix, so the movement of the release frame still counts.
void EndDragWhenReleased() {
    if (!ImGui::IsMouseDown(0)) gState.usingDrag = false;
}

int HandleTranslation(float* matrix, const float* snap) {
    GizmoState& s = gState;
    // The range test keeps a drag started under another operation from being treated as a move.
    if (s.usingDrag && s.currentMoveType >= TransformGizmo::MoveX && s.currentMoveType <= TransformGizmo::MoveScreen) {
        GizmoVector delta = DragDelta();
        if (s.currentMoveType <= TransformGizmo::MoveZ) {
            const GizmoVector row = s.model.Row(s.currentMoveType - TransformGizmo::MoveX);
            const GizmoVector axis(row.x, row.y, row.z, 0.0f);
            // Keeps only the part of the movement along the axis: for X, (0.3, 0.4, 0) becomes
            // (0.3, 0, 0).
            delta = axis * axis.Dot3(delta);
        }
        if (snap) {
            const GizmoVector translation = s.model.Translation();
            // Snapping works on the whole displacement since the click, because small per-frame
            // steps would round to zero. With step 0.5 and a total of 0.7 the target is 0.5; an
            // object already there gets a delta of 0.
            GizmoVector displacement = translation + delta - s.matrixOrigin;
            displacement.w = 0.0f;
            if (s.mode == GizmoMode::Local || s.currentMoveType == TransformGizmo::MoveScreen) {
                // Local and screen moves are snapped along the object's own axes: rotate into
                // them, round, rotate back. The axes are orthonormalised so that the object's
                // scale does not stretch the step.
                GizmoMatrix axes = s.source;
                axes.Orthonormalize();
                displacement = displacement.TransformVector(axes.Inverse());
                SnapVector(displacement, snap);
                displacement = displacement.TransformVector(axes);
            } else {
                SnapVector(displacement, snap);
            }
            delta = s.matrixOrigin + displacement - translation;
            delta.w = 0.0f;
        }
        // Multiplying on the right applies the move in world space, after the object's own scale
        // and rotation.
        const GizmoMatrix result = s.source * GizmoMatrix::Translation(delta);
        result.ToFloats(matrix);
        EndDragWhenReleased();
        return s.currentMoveType;
    }
    const int type = TranslateHit();
    if (type != TransformGizmo::None && !s.usingDrag && CanActivate()) {
        // An arrow uses the plane through it that faces the camera, a square uses its own plane,
        // and the centre uses a plane parallel to the screen. The matrix is first changed on the
        // next frame.
        GizmoVector normal;
        if (type <= TransformGizmo::MoveZ)
            normal = FacingNormal(s.model.Row(type - TransformGizmo::MoveX));
        else if (type <= TransformGizmo::MoveXY)
            normal = s.model.Row(type - TransformGizmo::MoveYZ);
        else
            normal = -s.cameraDir;
        StartPlaneDrag(type, normal);
    }
    return type;
}

float AngleOnPlane() {
    GizmoState& s = gState;
    const GizmoVector offset = (RayHit(s.dragPlane) - s.model.Translation()).Normalized();
    // Gives the angle its sign. With normal (0,0,1) and start (1,0,0), side is (0,-1,0); a mouse
    // direction of (0,1,0) then yields +90 degrees, a counter-clockwise turn about the normal.
    const GizmoVector side = s.rotationStart.Cross(s.dragPlane.normal).Normalized();
    // Rounding can push the dot product of unit vectors just past 1, where acos returns NaN. The
    // clamp also means the result never falls below about 0.014 radians in size.
    const float cosine = std::clamp(offset.Dot3(s.rotationStart), -0.9999f, 0.9999f);
    const float angle = std::acos(cosine);
    return offset.Dot3(side) > 0.0f ? -angle : angle;
}

int HandleRotation(float* matrix, const float* snap) {
    GizmoState& s = gState;
    if (s.usingDrag && s.currentMoveType >= TransformGizmo::RotateX &&
        s.currentMoveType <= TransformGizmo::RotateScreen) {
        s.rotationAngle = AngleOnPlane();
        // The step is in degrees and only snap[0] is read. The total angle is rounded, not the
        // change per frame.
        if (snap) s.rotationAngle = TransformGizmo::SnapValue(s.rotationAngle, snap[0] * kPi / 180.0f);
        const bool local = s.mode == GizmoMode::Local || s.currentMoveType == TransformGizmo::RotateScreen;
        // A turn applied in the object's own space keeps its present
        // rotation; in World mode the model has none, and the screen ring
        // would otherwise snap the object back to the turn of one frame.
        const GizmoMatrix& space = local ? s.modelLocalInverse : s.modelInverse;
        const GizmoVector axis = s.dragPlane.normal.TransformVector(space).Normalized();
        // The incoming matrix already contains the earlier part of the turn, so only the
        // difference is applied: going from 0.3 to 0.5 radians adds 0.2.
        const GizmoMatrix delta = GizmoMatrix::RotationAxisAngle(axis, s.rotationAngle - s.previousAngle);
        s.previousAngle = s.rotationAngle;
        GizmoMatrix result;
        if (local) {
            // With row vectors this scales first, then turns in the object's space, then applies
            // its existing rotation and position. Scaling first keeps the turn from shearing a
            // non-uniformly scaled object.
            result = GizmoMatrix::Scaling(s.sourceScale) * delta * s.modelLocal;
        } else {
            result = s.source;
            // The translation is taken out during the turn and put back afterwards; otherwise the
            // object would orbit the world origin instead of turning in place.
            result.SetRow(3, GizmoVector(0, 0, 0, 1));
            result = result * delta;
            result.SetRow(3, s.source.Translation());
        }
        result.ToFloats(matrix);
        EndDragWhenReleased();
        return s.currentMoveType;
    }
    const int type = RotateHit();
    if (type != TransformGizmo::None && !s.usingDrag && CanActivate()) {
        s.usingDrag = true;
        s.currentMoveType = type;
        const bool local = s.mode == GizmoMode::Local || type == TransformGizmo::RotateScreen;
        if (local) {
            const GizmoVector normal = type == TransformGizmo::RotateScreen ? -s.cameraDir
                                                                            : s.model.Row(type - TransformGizmo::RotateX);
            s.dragPlane = BuildPlane(s.model.Translation(), normal);
        } else {
            s.dragPlane = BuildPlane(s.source.Translation(), kAxes[type - TransformGizmo::RotateX]);
        }
        s.rotationStart = (RayHit(s.dragPlane) - s.model.Translation()).Normalized();
        s.rotationStart.w = 0.0f;
        s.rotationAngle = 0.0f;
        // Measured rather than set to 0, because the clamp in AngleOnPlane gives about 0.014 even
        // at the grab point. An unsnapped drag with a still mouse therefore turns by nothing.
        s.previousAngle = AngleOnPlane();
    }
    return type;
}

int HandleScale(float* matrix, const float* snap) {
    GizmoState& s = gState;
    if (s.usingDrag && s.currentMoveType >= TransformGizmo::ScaleX && s.currentMoveType <= TransformGizmo::ScaleXYZ) {
        if (s.currentMoveType == TransformGizmo::ScaleXYZ) {
            // One pixel sideways changes the factor by 0.01: 100 pixels right doubles the size,
            // and 150 pixels left would give -0.5 and stops at kMinScale.
            const float factor =
                std::max(1.0f + (ImGui::GetIO().MousePos.x - s.mouseXAtStart) * 0.01f, kMinScale);
            s.scale = GizmoVector(factor, factor, factor);
        } else {
            const int axisIndex = s.currentMoveType - TransformGizmo::ScaleX;
            const GizmoVector row = s.model.Row(axisIndex);
            const GizmoVector axis(row.x, row.y, row.z, 0.0f);
            // Scaling leaves the position alone, so this delta covers the whole drag. Grabbed 2
            // units along the axis and pulled 1 further, the factor is (2 + 1) / 2 = 1.5.
            const GizmoVector delta = axis * axis.Dot3(DragDelta());
            const GizmoVector base = s.dragPlaneOrigin - s.model.Translation();
            const float denominator = axis.Dot3(base);
            // A drag begun exactly on the centre has no lever: keep the factor.
            if (std::fabs(denominator) > kEpsilon)
                s.scale[axisIndex] = std::max(axis.Dot3(base + delta) / denominator, kMinScale);
        }
        if (snap) {
            // Scale reads only snap[0] and uses it for all three axes, unlike translation.
            const float steps[3] = {snap[0], snap[0], snap[0]};
            SnapVector(s.scale, steps);
        }
        // Repeated after snapping, which can round a small factor to zero: 0.2 with a step of 0.5
        // becomes 0.
        for (int i = 0; i < 3; ++i) s.scale[i] = std::max(s.scale[i], kMinScale);
        // Built on the scale at the click, not the current one, so the factor isn't compounded
        // each frame: a start of 2 with factor 1.5 stays at 3.
        const GizmoVector total(s.scale.x * s.scaleAtStart.x, s.scale.y * s.scaleAtStart.y,
                                s.scale.z * s.scaleAtStart.z);
        // Scaled along the object's own axes, so a turned object keeps its turn.
        const GizmoMatrix result = GizmoMatrix::Scaling(total) * s.modelLocal;
        result.ToFloats(matrix);
        EndDragWhenReleased();
        return s.currentMoveType;
    }
    const int type = ScaleHit();
    if (type != TransformGizmo::None && !s.usingDrag && CanActivate()) {
        // Each normal is a different axis from the one dragged, so the drag plane contains that
        // axis. The fourth entry serves uniform scaling, whose factor comes from mouse pixels
        // instead.
        const GizmoVector normals[4] = {s.model.Row(1), s.model.Row(2), s.model.Row(0), s.model.Row(2)};
        StartPlaneDrag(type, normals[type - TransformGizmo::ScaleX]);
        s.scale = GizmoVector(1, 1, 1);
        s.scaleAtStart = s.sourceScale;
        s.mouseXAtStart = ImGui::GetIO().MousePos.x;
    }
    return type;
}

// Drawing ----------------------------------------------------------------------

void HatchedAxis(const GizmoVector& axis) {
    // Nine dashes from 0.1 to 0.95 of the axis, marking one that was flipped and so shows its
    // negative side.
    for (int i = 2; i < 20; i += 2) {
        const ImVec2 a = WorldToScreen(axis * (0.05f * i * gState.screenFactor), gState.mvp);
        const ImVec2 b = WorldToScreen(axis * (0.05f * (i + 1) * gState.screenFactor), gState.mvp);
        DrawList()->AddLine(a, b, kHatch, 6.0f);
    }
}

// Slot 0 is the centre or screen handle, 1 to 3 are the axes and 4 to 6 the planes.
void Colours(GizmoOperation operation, int type, ImU32 colours[7]) {
    colours[0] = kCentre;
    for (int i = 0; i < 3; ++i) {
        colours[1 + i] = kAxisColours[i];
        colours[4 + i] = kPlaneColours[i];
    }
    switch (operation) {
    case GizmoOperation::Translate:
        // A free move uses all the planes, so their squares light up along with the centre.
        if (type == TransformGizmo::MoveScreen) colours[0] = colours[4] = colours[5] = colours[6] = kHighlight;
        for (int i = 0; i < 3; ++i) {
            if (type == TransformGizmo::MoveX + i) colours[1 + i] = kHighlight;
            if (type == TransformGizmo::MoveYZ + i) colours[4 + i] = kHighlight;
        }
        break;
    case GizmoOperation::Rotate:
        if (type == TransformGizmo::RotateScreen) colours[0] = kHighlight;
        for (int i = 0; i < 3; ++i)
            if (type == TransformGizmo::RotateX + i) colours[1 + i] = kHighlight;
        break;
    case GizmoOperation::Scale:
        if (type == TransformGizmo::ScaleXYZ) colours[0] = kHighlight;
        for (int i = 0; i < 3; ++i)
            if (type == TransformGizmo::ScaleX + i) colours[1 + i] = kHighlight;
        break;
    }
}

void DrawTranslation(int type) {
    GizmoState& s = gState;
    ImDrawList* list = DrawList();
    ImU32 colours[7];
    Colours(GizmoOperation::Translate, type, colours);
    for (int i = 0; i < 3; ++i) {
        GizmoVector axis, planeX, planeY;
        bool axisVisible = false, planeVisible = false;
        AxisAndPlane(i, axis, planeX, planeY, axisVisible, planeVisible);
        if (axisVisible) {
            const ImVec2 start = WorldToScreen(axis * (s.screenFactor * 0.1f), s.mvp);
            const ImVec2 end = WorldToScreen(axis * s.screenFactor, s.mvp);
            list->AddLine(start, end, colours[1 + i], 3.0f);
            // Points from the tip back to the centre, 6 pixels long. The arrowhead reaches 6
            // pixels beyond the end and 6 behind it, with a base 12 pixels wide.
            float dx = s.centre.x - end.x, dy = s.centre.y - end.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length > kEpsilon) {
                dx = dx / length * 6.0f;
                dy = dy / length * 6.0f;
            }
            const ImVec2 ortho(dy, -dx);
            list->AddTriangleFilled(ImVec2(end.x - dx, end.y - dy), ImVec2(end.x + dx + ortho.x, end.y + dy + ortho.y),
                                    ImVec2(end.x + dx - ortho.x, end.y + dy - ortho.y), colours[1 + i]);
            if (s.axisFactor[i] < 0.0f) HatchedAxis(axis);
        }
        if (planeVisible) {
            // Must match the 0.5 to 0.8 limits in HitAxisOrPlane, or the visible square and the
            // clickable one drift apart.
            const float uv[4][2] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.5f}};
            ImVec2 quad[4];
            for (int k = 0; k < 4; ++k)
                quad[k] = WorldToScreen((planeX * uv[k][0] + planeY * uv[k][1]) * s.screenFactor, s.mvp);
            list->AddPolyline(quad, 4, kAxisColours[i], ImDrawFlags_Closed, 1.0f);
            list->AddConvexPolyFilled(quad, 4, colours[4 + i]);
        }
    }
    list->AddCircleFilled(s.centre, 6.0f, colours[0], 32);

    // The trail and the readout use the model as passed in this frame, so a move written just now
    // shows up on the next one.
    if (!s.usingDrag) return;
    const ImVec2 from = WorldToScreen(s.matrixOrigin, s.viewProjection);
    const ImVec2 to = WorldToScreen(s.model.Translation(), s.viewProjection);
    float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > kEpsilon) {
        dx = dx / length * 5.0f;
        dy = dy / length * 5.0f;
    }
    list->AddCircle(from, 6.0f, kTrail, 12);
    list->AddCircle(to, 6.0f, kTrail, 12);
    list->AddLine(ImVec2(from.x + dx, from.y + dy), ImVec2(to.x - dx, to.y - dy), kTrail, 2.0f);

    const GizmoVector d = s.model.Translation() - s.matrixOrigin;
    char text[128];
    switch (s.currentMoveType) {
    case TransformGizmo::MoveX: std::snprintf(text, sizeof text, "X : %5.3f", d.x); break;
    case TransformGizmo::MoveY: std::snprintf(text, sizeof text, "Y : %5.3f", d.y); break;
    case TransformGizmo::MoveZ: std::snprintf(text, sizeof text, "Z : %5.3f", d.z); break;
    case TransformGizmo::MoveYZ: std::snprintf(text, sizeof text, "Y : %5.3f Z : %5.3f", d.y, d.z); break;
    case TransformGizmo::MoveZX: std::snprintf(text, sizeof text, "X : %5.3f Z : %5.3f", d.x, d.z); break;
    case TransformGizmo::MoveXY: std::snprintf(text, sizeof text, "X : %5.3f Y : %5.3f", d.x, d.y); break;
    default: std::snprintf(text, sizeof text, "X : %5.3f Y : %5.3f Z : %5.3f", d.x, d.y, d.z); break;
    }
    InfoText(to, text);
}

void DrawRotation(int type) {
    GizmoState& s = gState;
    ImDrawList* list = DrawList();
    ImU32 colours[7];
    Colours(GizmoOperation::Rotate, type, colours);
    s.circleRadius = 0.06f * s.height;
    const GizmoVector toModel =
        (s.model.Translation() - s.cameraEye).Normalized().TransformVector(s.modelInverse).Normalized();
    ImVec2 ring[kHalfCircleSegments];
    float ringRadius = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // The half ring about this axis that faces the camera.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // toModel points away from the camera, so starting 90 degrees after it and sweeping 180
        // covers the near side. If it points along u, the arc runs from 90 to 270 degrees, centred
        // on -u.
        const float start = std::atan2(toModel[v], toModel[u]) + kPi * 0.5f;
        for (int j = 0; j < kHalfCircleSegments; ++j) {
            const float angle = start + kPi * static_cast<float>(j) / kHalfCircleSegments;
            float point[3];
            TransformGizmo::RingPoint(axis, angle, point);
            ring[j] = WorldToScreen(GizmoVector(point[0], point[1], point[2], 0.0f) * s.screenFactor, s.mvp);
            ringRadius = std::max(ringRadius, std::sqrt(DistanceSquared(ring[j], s.centre)));
        }
        list->AddPolyline(ring, kHalfCircleSegments, colours[1 + axis], ImDrawFlags_None, 2.0f);
    }
    // Outside every ring, so a ring seen face on never lies under the circle.
    s.circleRadius = std::max(s.circleRadius, ringRadius * kScreenRingMargin);
    list->AddCircle(s.centre, s.circleRadius, colours[0], 64, 3.0f);

    if (!s.usingDrag) return;
    ImVec2 fan[kHalfCircleSegments];
    // The fan starts at the centre and spreads from the grab direction towards the current angle.
    // Its points are in world space, hence viewProjection instead of mvp.
    fan[0] = WorldToScreen(s.model.Translation(), s.viewProjection);
    for (int k = 1; k < kHalfCircleSegments; ++k) {
        const float angle = s.rotationAngle * static_cast<float>(k - 1) / (kHalfCircleSegments - 1);
        const GizmoMatrix turn = GizmoMatrix::RotationAxisAngle(s.dragPlane.normal, angle);
        GizmoVector point = s.rotationStart.TransformPoint(turn) * s.screenFactor;
        point = point + s.model.Translation();
        fan[k] = WorldToScreen(GizmoVector(point.x, point.y, point.z, 0.0f), s.viewProjection);
    }
    list->AddConvexPolyFilled(fan, kHalfCircleSegments, kFanFill);
    list->AddPolyline(fan, kHalfCircleSegments, kFanBorder, ImDrawFlags_Closed, 2.0f);
    static const char* const kNames[4] = {"X", "Y", "Z", "Screen"};
    // Interact chooses the drawing by operation, while a drag may have begun under another one;
    // the clamp keeps the index inside kNames.
    const int index = std::clamp(s.currentMoveType - TransformGizmo::RotateX, 0, 3);
    char text[128];
    std::snprintf(text, sizeof text, "%s : %5.2f deg %5.2f rad", kNames[index], s.rotationAngle / kPi * 180.0f,
                  s.rotationAngle);
    InfoText(fan[1], text);
}

void DrawScale(int type) {
    GizmoState& s = gState;
    ImDrawList* list = DrawList();
    ImU32 colours[7];
    Colours(GizmoOperation::Scale, type, colours);
    // Without a drag the handles are drawn at rest length, ignoring factors left from the last
    // one.
    const GizmoVector factors = s.usingDrag ? s.scale : GizmoVector(1, 1, 1);
    for (int i = 0; i < 3; ++i) {
        GizmoVector axis, planeX, planeY;
        bool axisVisible = false, planeVisible = false;
        AxisAndPlane(i, axis, planeX, planeY, axisVisible, planeVisible);
        if (!axisVisible) continue;
        const ImVec2 base = WorldToScreen(axis * (s.screenFactor * 0.1f), s.mvp);
        // The grey line and dot mark the rest length, so the change in size is visible against it.
        if (s.usingDrag) {
            const ImVec2 rest = WorldToScreen(axis * s.screenFactor, s.mvp);
            list->AddLine(base, rest, kScaleBase, 3.0f);
            list->AddCircleFilled(rest, 6.0f, kScaleBase, 12);
        }
        const ImVec2 end = WorldToScreen(axis * (factors[i] * s.screenFactor), s.mvp);
        list->AddLine(base, end, colours[1 + i], 3.0f);
        list->AddCircleFilled(end, 6.0f, colours[1 + i], 12);
        if (s.axisFactor[i] < 0.0f) HatchedAxis(axis * factors[i]);
    }
    list->AddCircleFilled(s.centre, 6.0f, colours[0], 32);

    if (!s.usingDrag) return;
    char text[128];
    switch (s.currentMoveType) {
    case TransformGizmo::ScaleX: std::snprintf(text, sizeof text, "X : %5.2f", s.scale.x); break;
    case TransformGizmo::ScaleY: std::snprintf(text, sizeof text, "Y : %5.2f", s.scale.y); break;
    case TransformGizmo::ScaleZ: std::snprintf(text, sizeof text, "Z : %5.2f", s.scale.z); break;
    default: std::snprintf(text, sizeof text, "XYZ : %5.2f", s.scale.y); break;
    }
    InfoText(WorldToScreen(s.model.Translation(), s.viewProjection), text);
}

} // namespace

// Interface --------------------------------------------------------------------

void TransformGizmo::StartFrame() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, 0);
    ImGui::PushStyleColor(ImGuiCol_Border, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;
    ImGui::Begin("gizmo", nullptr, flags);
    // The list stays usable after End, since ImGui collects the window's commands only at render
    // time.
    gState.drawList = ImGui::GetWindowDrawList();
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
}

// An alternative to StartFrame's own list. With null, Interact still handles drags but draws
// nothing.
void TransformGizmo::SetDrawList(ImDrawList* drawList) {
    gState.drawList = drawList;
}

// Sizes that aren't positive become 1, because the mouse mapping and the aspect ratio divide by
// them.
void TransformGizmo::SetRect(float x, float y, float width, float height) {
    gState.x = x;
    gState.y = y;
    gState.width = width > 0.0f ? width : 1.0f;
    gState.height = height > 0.0f ? height : 1.0f;
    gState.ratio = gState.width / gState.height;
}

void TransformGizmo::Interact(const float* view, const float* projection, GizmoOperation operation, GizmoMode mode,
                              float* matrix, const float* snap) {
    if (!view || !projection || !matrix || !ImGui::GetCurrentContext()) return;
    ComputeContext(view, projection, matrix, mode);

    // An object whose centre is at or behind the near plane has no usable projection, so it is
    // neither dragged nor drawn.
    const GizmoVector clipOrigin = GizmoVector().TransformPoint(gState.mvp);
    if (clipOrigin.z < 0.001f) return;

    int type = None;
    switch (operation) {
    case GizmoOperation::Translate: type = HandleTranslation(matrix, snap); break;
    case GizmoOperation::Rotate: type = HandleRotation(matrix, snap); break;
    case GizmoOperation::Scale: type = HandleScale(matrix, snap); break;
    }
    gState.over = type != None;
    // Remembered for CanActivate on the next frame.
    gState.itemHoveredLastFrame = ImGui::IsAnyItemHovered();
    // Asks ImGui to report the mouse as captured, so an application that checks WantCaptureMouse
    // doesn't move its camera during a drag.
    if (gState.over || gState.usingDrag) ImGui::CaptureMouseFromApp(true);

    if (!DrawList()) return;
    switch (operation) {
    case GizmoOperation::Translate: DrawTranslation(type); break;
    case GizmoOperation::Rotate: DrawRotation(type); break;
    case GizmoOperation::Scale: DrawScale(type); break;
    }
}

// Each output may be null. Scale is measured before orthonormalising, which would reset the
// lengths to 1; being lengths, the values are never negative.
void TransformGizmo::DecomposeMatrix(const float* matrix, float* translation, float* rotation, float* scale) {
    GizmoMatrix m = GizmoMatrix::FromFloats(matrix);
    const float sx = m.Row(0).Length(), sy = m.Row(1).Length(), sz = m.Row(2).Length();
    if (scale) {
        scale[0] = sx;
        scale[1] = sy;
        scale[2] = sz;
    }
    m.Orthonormalize();
    if (rotation) {
        // Angles in degrees about X, Y and Z. A plain 30 degree turn about Z has m[0][1] = 0.5 and
        // m[0][0] = 0.866, giving 30 in the last slot. The square root in the second line is never
        // negative, which keeps Y within -90 to 90.
        rotation[0] = kRadToDeg * std::atan2(m.m[1][2], m.m[2][2]);
        rotation[1] = kRadToDeg * std::atan2(-m.m[0][2], std::sqrt(m.m[1][2] * m.m[1][2] + m.m[2][2] * m.m[2][2]));
        rotation[2] = kRadToDeg * std::atan2(m.m[0][1], m.m[0][0]);
    }
    if (translation) {
        translation[0] = m.m[3][0];
        translation[1] = m.m[3][1];
        translation[2] = m.m[3][2];
    }
}

bool TransformGizmo::IsUsing() {
    return gState.usingDrag;
}

bool TransformGizmo::IsOver() {
    return gState.over;
}

int TransformGizmo::CurrentMoveType() {
    return gState.usingDrag ? gState.currentMoveType : None;
}

// Also clears the rectangle and the draw list, so both must be set again before the next Interact.
void TransformGizmo::Reset() {
    gState = GizmoState();
}

// A point on the unit circle around the axis, using the same cyclic order as AxisAndPlane: for
// axis 1, angle 0 lies on Z and 90 degrees on X.
void TransformGizmo::RingPoint(int axis, float angle, float point[3]) {
    point[axis] = 0.0f;
    point[(axis + 1) % 3] = std::cos(angle);
    point[(axis + 2) % 3] = std::sin(angle);
}

float TransformGizmo::ScreenFactor() {
    return gState.screenFactor;
}

float TransformGizmo::SnapValue(float v, float step) {
    if (step <= kEpsilon) return v;
    const float m = std::fmod(v, step);
    const float r = std::fabs(m) / step;
    if (r < 0.5f) return v - m;
    if (r > 0.5f) return v - m + (v >= 0.0f ? step : -step);
    return v;
}
