/*
 * Holds an object's collision shapes and its contacts with other colliders, saves and loads the
 * shapes as JSON, builds them from a level mesh and offers them for editing. New shapes all pass
 * through NewShape, which ties them to the collider and renews the shape stamp that tells the grid
 * to work out bounds again. Contacts live in a current and a previous list, which Update rotates.
 * When a collider goes away, ClearContacts has each live partner drop it and send the matching
 * exit calls. Level shapes carry their own axes and a position that includes the owner's, so
 * SetLevelMode and SyncLevelShapes must convert or shift them explicitly.
 */
#include "vexlorengine/physics/Collider.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonMembers.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <glm/geometric.hpp>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

const char* kLevelFolder = "assets/Models/Level/";
const float kNormalEpsilon = 1.1920929e-7f;

// Names the JSON member of a shape, such as "Collider 0". ToJson and ReadShapes share it, so
// changing the text makes saved shapes unreadable.
std::string ShapeKey(std::size_t i) { return "Collider " + std::to_string(i); }

bool SameNormal(const glm::vec3& a, const glm::vec3& b) {
    return std::fabs(a.x - b.x) < kNormalEpsilon && std::fabs(a.y - b.y) < kNormalEpsilon &&
           std::fabs(a.z - b.z) < kNormalEpsilon;
}

// Lets the two opposite faces of a box count as one axis, so its six face normals come down to
// three.
bool OppositeNormal(const glm::vec3& a, const glm::vec3& b) {
    return std::fabs(a.x + b.x) < kNormalEpsilon && std::fabs(a.y + b.y) < kNormalEpsilon &&
           std::fabs(a.z + b.z) < kNormalEpsilon;
}

// Full extent of a vertex set along an axis, measured from the centroid.
float ExtentAlong(const glm::vec3& axis, const std::vector<glm::vec3>& vertices, const glm::vec3& centroid) {
    // The axis need not have unit length, as the division evens it out: axis (2, 0, 0) with
    // vertices at x = -3 and 3 around centroid 0 gives 6 / 2 = 3, so an extent of 6.
    const float length = glm::length(axis);
    if (length == 0.0f) return 0.0f;
    float reach = 0.0f;
    for (const glm::vec3& v : vertices) reach = std::max(reach, std::fabs(glm::dot(axis, v - centroid)) / length);
    return 2.0f * reach;
}

// The last shape stamp handed out.
uint64_t sShapeStamps = 0;

}  // namespace

// One counter serves all colliders and the first stamp is 1. A collider created at the address of
// a destroyed one therefore still differs from it by its stamp.
Collider::Collider() : mShapeStamp(++sShapeStamps) { CollisionSystem::Instance()->RegisterCollider(this); }

void Collider::ShapesChanged() { mShapeStamp = ++sShapeStamps; }

// Contacts go first, while the system still knows this collider, because the partners' exit calls
// receive a pointer to it.
Collider::~Collider() {
    if (mOwner) ClearContacts();
    CollisionSystem::Instance()->ForgetCollider(this);
}

void Collider::Initialize() {
    mDrawAll = true;
    CollisionSystem::Instance()->AddCollider(this, mCollisionGroup, GetBodyState());
}

// The swap keeps the last round's contacts for comparison and reuses the storage of the older
// list, which is then emptied for the new round.
void Collider::Update() {
    mPreviousContacts.swap(mCurrentContacts);
    mCurrentContacts.clear();
}

// A collider with no owner, or whose owner has no RigidBody, counts as Solid.
int Collider::GetBodyState() const {
    if (!mOwner) return Solid;
    const RigidBody* body = mOwner->GetComponent<RigidBody>();
    return body ? body->mState : Solid;
}

// The collider owns the shape and the caller gets a plain pointer. It stays valid when mShapes
// grows, since the vector moves only the unique_ptrs, but not once the shape is erased.
ColliderShape* Collider::NewShape(ColliderType type, const glm::vec3& scale) {
    std::unique_ptr<ColliderShape> shape(new ColliderShape());
    shape->mColType = type;
    shape->mCollider = this;
    // The starting point for SyncLevelShapes, which later adds only the distance the owner has
    // moved from here.
    if (mOwner) shape->mSyncedOwnerPosition = mOwner->mTransform.mWorldPosition;
    shape->mRelativePos = glm::vec3(0.0f);
    shape->mScale = scale;
    mShapes.push_back(std::move(shape));
    ShapesChanged();
    return mShapes.back().get();
}

// The transform is updated before NewShape reads the owner's world position, and the new shape
// starts with the owner's scale. Without an owner the scale is 1 on each axis.
ColliderShape* Collider::AddShape(ColliderType type) {
    if (!mOwner) return NewShape(type, glm::vec3(1.0f));
    mOwner->mTransform.Update();
    return NewShape(type, mOwner->mTransform.mScale);
}

void Collider::ClearContacts() {
    std::vector<Collider*> current;
    std::vector<Collider*> previous;
    // The lists are emptied into locals before any partner is told, because exit handlers run
    // inside these loops and could change the members while they are being walked. The clears at
    // the end drop whatever was added meanwhile.
    current.swap(mCurrentContacts);
    previous.swap(mPreviousContacts);
    CollisionSystem* system = CollisionSystem::Instance();
    for (Collider* other : current) {
        // An earlier exit handler may have destroyed this partner, so it is checked just before
        // use. A partner found in both lists loses all its entries on the first call, and the
        // second one finds nothing to do.
        if (system->IsLive(other)) other->RemoveContact(this);
    }
    for (Collider* other : previous) {
        if (system->IsLive(other)) other->RemoveContact(this);
    }
    mCurrentContacts.clear();
    mPreviousContacts.clear();
}

void Collider::RemoveContact(Collider* other) {
    // Every entry goes: a contact found both ways is listed twice, and a
    // leftover entry would outlive the other collider. Each listing stands
    // for one enter call, so the exits match them; a contact that stayed is
    // listed in both lists and counts once.
    const auto current = std::count(mCurrentContacts.begin(), mCurrentContacts.end(), other);
    const auto previous = std::count(mPreviousContacts.begin(), mPreviousContacts.end(), other);
    mCurrentContacts.erase(std::remove(mCurrentContacts.begin(), mCurrentContacts.end(), other),
                           mCurrentContacts.end());
    mPreviousContacts.erase(std::remove(mPreviousContacts.begin(), mPreviousContacts.end(), other),
                            mPreviousContacts.end());
    // With two listings in the current list and one in the previous, the larger count gives two
    // exits, not three.
    const auto exits = std::max(current, previous);
    if (exits == 0 || !mOwner) return;
    CollisionSystem* system = CollisionSystem::Instance();
    system->NoteExit(this, other);
    // A handler may destroy this collider or its object, so both are checked before each call.
    // IsLive comes first because mOwner must not be read from a destroyed collider.
    for (auto i = exits; i > 0 && system->IsLive(this) && mOwner; --i) mOwner->BroadcastCollisionExit(other);
}

void Collider::ToJson(Json::Value& value) {
    value["mSize"] = static_cast<int>(mShapes.size());
    value["mCollisionGroup"] = Json::UInt64(mCollisionGroup);
    value["mLevelCollider"] = mLevelCollider;
    value["mLevel"] = mLevel;
    for (std::size_t i = 0; i < mShapes.size(); ++i) {
        const ColliderShape& shape = *mShapes[i];
        Json::Value& out = value[ShapeKey(i)];
        out["mColType"] = shape.mColType;
        JsonWriteVec3(shape.mRelativePos, out["mRelativePos"]);
        JsonWriteVec3(shape.mScale, out["mScale"]);
        out["mGhost"] = shape.mGhost;
        out["Lvl"] = shape.mLevelShape;
        // The axes are saved only for level shapes, and ReadShapes expects them under the same
        // condition.
        if (shape.mLevelShape) {
            JsonWriteVec3(shape.mRight, out["mRight"]);
            JsonWriteVec3(shape.mUp, out["mUp"]);
            JsonWriteVec3(shape.mForward, out["mForward"]);
        }
    }
}

// A value of the wrong type makes jsoncpp throw. The error is printed and not passed on, and
// whatever was read before it stays, including shapes already added.
void Collider::FromJson(Json::Value& value) {
    try {
        static const char* const kKeys[] = {"mSize", "mCollisionGroup", "mLevelCollider", "mLevel"};
        const Json::Value* members[4];
        JsonFindMembers(value, kKeys, members);
        const int size = JsonOrNull(members[0]).asInt();
        mCollisionGroup = JsonOrNull(members[1]).asUInt64();
        mLevelCollider = JsonOrNull(members[2]).asString();
        mLevel = JsonOrNull(members[3]).asBool();
        ReadShapes(value, size);
    } catch (const Json::Exception& exception) {
        std::cout << "ERROR: Collider FromJson: " << exception.what() << std::endl;
    }
}

void Collider::ReadShapes(const Json::Value& in, int size) {
    // Each shape has its own member: a damaged "mSize" reads no further
    // than the shapes the file really holds.
    for (int i = 0; i < size; ++i) {
        const std::string key = ShapeKey(static_cast<std::size_t>(i));
        // This form of find returns null for a missing key and, unlike operator[] on a non-const
        // value, adds no member.
        const Json::Value* found = in.find(key.data(), key.data() + key.size());
        if (!found) {
            std::cout << "ERROR: Collider FromJson: mSize is " << size << " but \"" << key
                      << "\" is missing; " << i << " shapes read" << std::endl;
            return;
        }
        // These indices must follow the order of kKeys, since members is filled by position. A new
        // field needs an entry in both and a larger array.
        enum { kType, kPosition, kScale, kGhost, kLevelShape, kRight, kUp, kForward };
        static const char* const kKeys[] = {"mColType", "mRelativePos", "mScale", "mGhost",
                                            "Lvl",      "mRight",       "mUp",    "mForward"};
        const Json::Value* members[8];
        JsonFindMembers(*found, kKeys, members);
        ColliderShape* shape = NewShape(AABB, glm::vec3(1.0f));
        shape->mColType = JsonOrNull(members[kType]).asInt();
        JsonReadVec3(shape->mRelativePos, JsonOrNull(members[kPosition]));
        JsonReadVec3(shape->mScale, JsonOrNull(members[kScale]));
        shape->mGhost = JsonOrNull(members[kGhost]).asBool();
        shape->mLevelShape = JsonOrNull(members[kLevelShape]).asBool();
        if (shape->mLevelShape) {
            JsonReadVec3(shape->mRight, JsonOrNull(members[kRight]));
            JsonReadVec3(shape->mUp, JsonOrNull(members[kUp]));
            JsonReadVec3(shape->mForward, JsonOrNull(members[kForward]));
        }
    }
}

// Adds a shape for each suitable mesh to those already present, so loading twice lists them twice.
// The importer owns the scene and frees it on return, so shapes must copy what they need.
bool Collider::LoadLevel() {
    const std::string path = kLevelFolder + mLevelCollider;
    Assimp::Importer importer;
    // Triangulating makes face counts comparable: a plain box has 6 sides of 2 triangles, the 12
    // that AddLevelMeshShape looks for.
    const aiScene* scene = importer.ReadFile(FileSystem::NativePath(path), aiProcess_Triangulate);
    if (!scene || !scene->mRootNode) {
        std::cout << "No valid scene!" << std::endl;
        return false;
    }
    AddLevelMeshNode(scene->mRootNode, scene);
    return true;
}

// Walks the node tree depth first. A mesh used by two nodes yields two shapes.
void Collider::AddLevelMeshNode(const aiNode* node, const aiScene* scene) {
    for (unsigned i = 0; i < node->mNumMeshes; ++i) {
        const unsigned mesh = node->mMeshes[i];
        if (mesh < scene->mNumMeshes) AddLevelMeshShape(scene->mMeshes[mesh]);
    }
    for (unsigned i = 0; i < node->mNumChildren; ++i) AddLevelMeshNode(node->mChildren[i], scene);
}

// Meshes with fewer than 12 triangles give no shape, exactly 12 give an OBB and more give a
// SPHERE. The empty check also protects the division that yields the centroid.
void Collider::AddLevelMeshShape(const aiMesh* mesh) {
    if (mesh->mNumVertices == 0 || mesh->mNumFaces < 12) return;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    glm::vec3 sum(0.0f);
    // The walk runs from the last vertex to the first, so vertices.front() is the mesh's last
    // vertex. It goes on after three normals are found, because the centroid needs every vertex.
    for (unsigned k = mesh->mNumVertices; k-- > 0;) {
        const aiVector3D& p = mesh->mVertices[k];
        vertices.emplace_back(p.x, p.y, p.z);
        sum += vertices.back();
        if (!mesh->HasNormals() || normals.size() >= 3) continue;
        const glm::vec3 n(mesh->mNormals[k].x, mesh->mNormals[k].y, mesh->mNormals[k].z);
        const bool known = std::any_of(normals.begin(), normals.end(), [&](const glm::vec3& m) {
            return SameNormal(n, m) || OppositeNormal(n, m);
        });
        if (!known) normals.push_back(n);
    }
    const glm::vec3 centroid = sum / static_cast<float>(vertices.size());
    const glm::vec3 last = vertices.front();

    if (mesh->mNumFaces == 12) {
        ColliderShape* shape = AddShape(OBB);
        shape->mLevelShape = true;
        shape->mRelativePos = centroid;
        // Only a full set of three normals replaces the axes; with fewer the shape keeps the ones
        // it was created with.
        if (normals.size() == 3) {
            shape->mRight = normals[0];
            shape->mUp = normals[1];
            shape->mForward = normals[2];
        }
        // Extents with no collected normal are measured along the shape's
        // own axis over every vertex.
        const glm::vec3 axes[3] = {shape->mRight, shape->mUp, shape->mForward};
        glm::vec3 extents;
        for (int i = 0; i < 3; ++i) {
            const float length = static_cast<std::size_t>(i) < normals.size() ? glm::length(normals[i]) : 0.0f;
            if (length > 0.0f) {
                // Any corner of a box lies half an extent from the centre along each face normal,
                // so one vertex is enough. For a corner at x = 2 from the centroid and normal (1,
                // 0, 0), the extent is 2 * 2 = 4.
                extents[i] = std::fabs(2.0f * glm::dot(normals[i], last - centroid) / length);
            } else {
                extents[i] = ExtentAlong(axes[i], vertices, centroid);
            }
        }
        shape->mScale = extents;
        return;
    }
    ColliderShape* shape = AddShape(SPHERE);
    shape->mLevelShape = true;
    shape->mRelativePos = centroid;
    if (normals.size() == 3) {
        shape->mForward = normals[0];
        shape->mRight = normals[1];
        shape->mUp = normals[2];
    }
    // Only x carries a size, the distance from the centroid to a single vertex; y and z are fixed
    // at 1.
    shape->mScale = glm::vec3(glm::length(centroid - last), 1.0f, 1.0f);
}

namespace {

// A zero scale axis (possible from a file) keeps the stored size.
glm::vec3 DivideScale(const glm::vec3& size, const glm::vec3& scale) {
    // Works per axis: size 6 with scale 2 becomes 3, while with scale 0 it stays 6 instead of
    // becoming infinite.
    glm::vec3 result = size;
    for (int i = 0; i < 3; ++i) {
        if (scale[i] != 0.0f) result[i] = size[i] / scale[i];
    }
    return result;
}

}  // namespace

// Turns each shape's values from owner-relative to level form or back. With the owner at x = 5 and
// scale 2, a shape at offset 1 with size 1 becomes position 6 and size 2; going back gives 6 - 5 =
// 1 and 2 / 2 = 1, provided the owner has not changed. Shapes already in the wanted form are
// skipped, so repeating a call does not apply the owner twice.
void Collider::SetLevelMode(bool level) {
    if (mOwner) {
        const Transform& owner = mOwner->mTransform;
        for (auto& shape : mShapes) {
            if (level && !shape->mLevelShape) {
                shape->mRight = owner.mRight;
                shape->mForward = owner.mForward;
                shape->mUp = owner.mUp;
                shape->mRelativePos += owner.mWorldPosition;
                shape->mScale *= owner.mScale;
                shape->mSyncedOwnerPosition = owner.mWorldPosition;
            } else if (!level && shape->mLevelShape) {
                shape->mScale = DivideScale(shape->mScale, owner.mScale);
                shape->mRelativePos -= owner.mWorldPosition;
            }
        }
    }
    // Set only after the conversion, which depends on the old flags. Without an owner there is
    // nothing to convert and just the flags change.
    for (auto& shape : mShapes) shape->mLevelShape = level;
    mLevel = level;
    ShapesChanged();
}

// Copies the owner's axes and shifts each shape by the owner's movement since the last sync. If
// the owner went from x = 2 to x = 5, a shape at 10 moves to 13. Storing the new position makes an
// immediate second call add nothing.
void Collider::SyncLevelShapes() {
    if (!mOwner) return;
    const Transform& owner = mOwner->mTransform;
    for (auto& shape : mShapes) {
        shape->mRight = owner.mRight;
        shape->mForward = owner.mForward;
        shape->mUp = owner.mUp;
        shape->mRelativePos += owner.mWorldPosition - shape->mSyncedOwnerPosition;
        shape->mSyncedOwnerPosition = owner.mWorldPosition;
    }
    ShapesChanged();
}

void Collider::Edit() {
    // Any field below may change; the inspector runs for one object at a time.
    ShapesChanged();
    if (ImGui::Button("Add new Collider")) AddShape(AABB);
    ImGui::SameLine();
    ImGui::Checkbox("Draw All", &mDrawAll);
    if (mDrawAll) {
        for (auto& shape : mShapes) shape->DebugDraw(glm::vec4(1.0f));
    }
    ImGui::SameLine();
    // The checkbox edits a copy, so mLevel changes only through SetLevelMode, together with the
    // shapes.
    bool level = mLevel;
    if (ImGui::Checkbox("Level", &level)) SetLevelMode(level);
    if (mLevel) {
        ImGui::SameLine();
        if (ImGui::Button("Update Collider")) SyncLevelShapes();
    }
    ImGui::SameLine();
    ImGui::Checkbox("Draw Vectors", &mDrawVectors);

    CollisionSystem* system = CollisionSystem::Instance();
    const std::vector<std::string> groups = system->GetGroupNames();
    // This pointer refers into the local groups vector, which must outlive the combo. A group
    // number beyond the list shows an empty label.
    const char* current = mCollisionGroup < groups.size() ? groups[mCollisionGroup].c_str() : "";
    if (ImGui::BeginCombo("Collision Group", current)) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (i == mCollisionGroup) continue;
            // The index gives each row its own ImGui ID, so two groups with the same name stay
            // separately selectable.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(groups[i].c_str())) system->ChangeGroup(this, i, GetBodyState());
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }

    ImGui::Separator();
    if (ImGui::Button("Delete Colliders")) mShapes.clear();
    ImGui::Separator();
    for (std::size_t i = 0; i < mShapes.size();) {
        bool erase = false;
        if (ImGui::TreeNode(("Collider " + std::to_string(i)).c_str())) {
            mShapes[i]->Edit();
            erase = ImGui::Button("Delete Collider");
            ImGui::TreePop();
        }
        // The erase waits until the tree node is closed and the shape's editor is done. The index
        // then stays put, because the next shape has moved into its place.
        if (erase) {
            mShapes.erase(mShapes.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    ImGui::Separator();
    ImGui::Text("Collider Asset Name");
    ImGui::Text("%s", kLevelFolder);
    ImGui::SameLine();
    ImGui::InputText("##colliderAsset", &mLevelCollider);
    ImGui::Separator();
    if (ImGui::Button("Load Level")) LoadLevel();
}
