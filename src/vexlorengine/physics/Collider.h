#pragma once
/*
 * Collider: the component that gives an object a collision volume, made of
 * one or more ColliderShapes. It belongs to one collision group (an index
 * into CollisionSystem's group list) and joins that group's dynamic or
 * static list when it is initialised, according to its object's RigidBody.
 *
 * The collision pass fills mCurrentContacts; Update moves them into
 * mPreviousContacts at the start of every frame, and comparing the two tells
 * the pass which contacts began, lasted or ended. A collider that is
 * destroyed leaves no trace in any other collider's lists, in any group or
 * in the pending pairs.
 *
 * Level geometry can get its shapes from a model file below
 * "assets/Models/Level/" (LoadLevel): each box-like mesh becomes an oriented
 * box, each finer mesh a sphere, both with absolute world data.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/physics/ColliderShape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct aiMesh;
struct aiNode;
struct aiScene;

class Collider : public Component {
    VEXLOR_COMPONENT(Collider, Component)

public:
    Collider();
    ~Collider() override;

    void Initialize() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // A new shape following the owner, sized by the owner's local scale.
    ColliderShape* AddShape(ColliderType type);
    // Ends every contact of this collider: each collider it touched forgets
    // it and that collider's object gets one exit call for each enter call
    // the contact gave it. Its own object gets none.
    void ClearContacts();
    // Forgets other in both lists; the owner gets one exit call for each
    // time other is listed in this frame's (or the last frame's) list.
    void RemoveContact(Collider* other);

    // Code that changes a shape's fields in place (the type, position,
    // size, level flag or axes), or puts another shape in the place of one,
    // calls this afterwards, so that the broadphase, which keeps a still
    // collider's bounds from pass to pass, works them out again. Shapes
    // added or removed are noticed without it.
    void ShapesChanged();
    // Changes with every ShapesChanged and every shape added; never reused.
    uint64_t ShapeStamp() const { return mShapeStamp; }

    // The state of the object's RigidBody, or Solid without one.
    int GetBodyState() const;

    // The inspector's "Level" check box: every shape becomes a level shape
    // holding its current world data, or follows the owner again.
    void SetLevelMode(bool level);
    // "Update Collider": level shapes move by the owner's displacement since
    // they were last synchronised and take the owner's axes.
    void SyncLevelShapes();

    // Imports "assets/Models/Level/" + mLevelCollider and appends its meshes
    // as level shapes. Returns false (and changes nothing) without a scene.
    bool LoadLevel();
    void AddLevelMeshNode(const aiNode* node, const aiScene* scene);
    void AddLevelMeshShape(const aiMesh* mesh);

private:
    // Beside the shapes: the broadphase reads both for every still collider.
    uint64_t mShapeStamp = 0;

public:
    std::vector<std::unique_ptr<ColliderShape>> mShapes;
    bool mLevel = false;
    bool mDrawAll = true;
    std::string mLevelCollider;
    std::vector<Collider*> mCurrentContacts;
    std::vector<Collider*> mPreviousContacts;
    uint64_t mCollisionGroup = 0;
    bool mDrawVectors = false;
    // The collision pass's note of this collider's last push: the pass it
    // happened in and the pass's push count then (kept here, not in a map,
    // since it is read for nearly every pair the pass looks at).
    uint64_t mPushedInPass = 0;
    uint64_t mPushedAt = 0;
    // The last two collision rounds in which this collider was the first
    // side of a contact, kept beside the push for the same reason.
    uint64_t mTouchedInRound = 0;
    uint64_t mTouchedInRoundBefore = 0;

private:
    friend class CollisionSystem;

    ColliderShape* NewShape(ColliderType type, const glm::vec3& scale);
    void ReadShapes(const Json::Value& in, int size);

    // The collision system's slot for this collider in its list of live ones.
    std::size_t mLiveSlot = 0;
};
