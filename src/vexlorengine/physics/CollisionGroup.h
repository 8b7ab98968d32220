#pragma once
#include <deque>
#include <string>

class Collider;

// One named collision group and its colliders, which it does not own.
// Moving bodies (Dynamic, Kinematic) sit in mDynamic, everything else in
// mStatic; a collider is in exactly one list of exactly one group.
struct CollisionGroup {
    std::string mName = "BASIC";
    std::deque<Collider*> mDynamic;
    std::deque<Collider*> mStatic;
};
