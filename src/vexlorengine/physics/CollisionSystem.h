#pragma once
/*
 * CollisionSystem: the collision groups, the table of group pairs, the
 * collision pass and the contact events.
 *
 * Group 0, "BASIC", always exists and is paired with every group. The other
 * groups and the pair table are read from "assets/CollisionGroups/
 * ColGroups.json" at start-up and written back when a level is saved and at
 * shutdown. A groups file that exists but cannot be read or parsed is never
 * overwritten: the session runs with "BASIC" alone and the file is kept for
 * the user to mend.
 *
 * The application calls, in this order:
 *   start-up        Initialize()                 (groups read, 5 iterations)
 *   every Play frame, after the object update pass:
 *                   Update()                     (the pass, then the events)
 *   level unload    ClearColliders()
 *   level save      ToJson()
 *   shutdown        Shutdown()                   (ToJson, lists emptied)
 *
 * The pass: mIterations times over every enabled pair, each group's moving
 * colliders are tested against the other group's moving and still ones; a
 * moving body is pushed out along the contact normal and its velocity is
 * reflected. Then every contact pair found becomes an enter or stay call on
 * every component of both objects, and contacts no longer found an exit.
 *
 * A contact the pass resolved leaves the two shapes exactly touching, which
 * the next pass does not count as a contact. Above the physics step rate
 * most frames take no step, so a resting body would be reported as an exit
 * and a new enter every step. A pair reported last frame is therefore
 * reported as held (a stay) when the pass does not find it and either
 * neither collider moved since that pass's pushes, or the physics took no
 * step since (its bodies are where the last step left them: what game code
 * moved in between, a sinking plate under a parked vehicle, is settled by
 * the next step). New contacts are reported at once either way.
 */
#include "vexlorengine/physics/BroadphaseGrid.h"
#include "vexlorengine/physics/ColPair.h"
#include "vexlorengine/physics/CollisionContact.h"
#include "vexlorengine/physics/CollisionGroup.h"
#include "vexlorengine/core/PointerSet.h"
#include "vexlorengine/physics/ShapeWorld.h"

#include <cstdint>
#include <deque>
#include <glm/vec4.hpp>
#include <json/json.h>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class Collider;
class ColliderShape;
class GameObject;

class CollisionSystem {
public:
    // "BASIC" and the groups after it: what a 64-bit group mask and the
    // editor's table can hold.
    static constexpr std::size_t kMaxGroups = 64;

    static CollisionSystem* Instance();

    // Start-up: "BASIC" with its own pair, the groups file, 5 iterations.
    void Initialize();
    // Level unload: every group forgets its colliders; groups and pairs stay.
    void ClearColliders();
    // Shutdown: writes the groups file and empties the lists.
    void Shutdown();

    // Group membership. A body state of Dynamic or Kinematic means the
    // dynamic list, anything else the static one.
    void AddCollider(Collider* collider, uint64_t group, int state);
    void RemoveCollider(Collider* collider, uint64_t group, int state);
    void ChangeColliderState(Collider* collider, int state, uint64_t group);
    void ChangeGroup(Collider* collider, uint64_t group, int state);

    std::vector<std::string> GetGroupNames() const;
    // The first group with exactly that name, or 0 ("BASIC").
    uint64_t GetGroupIndex(const std::string& name) const;
    // The groups paired with group by a switched-on pair, in table order.
    // The pointers are valid until a group is added or removed.
    std::vector<CollisionGroup*> GetPairedGroups(uint64_t group);
    CollisionGroup* GetGroup(uint64_t group);

    void AddGroup(const std::string& name);
    void RemoveGroup(uint64_t group);

    void ToJson();
    // The editor's "Collision Groups" panel, drawn into the current window.
    void Edit();
    void FromJson();

    // The collision pass and the contact events of one frame.
    void Update();
    // Told by the physics after each of its updates: how many steps it took.
    void NotePhysicsSteps(int steps);
    // The pass's pushes and velocity responses alone, over iterations
    // rounds; the contacts it finds wait for the frame's Update to be
    // reported, once, with the others.
    void Resolve(uint64_t iterations);
    void CheckCollisions(std::deque<Collider*>& first, std::deque<Collider*>& second);
    // The same without the broadphase: every pair of the two lists.
    void CheckEveryPair(std::deque<Collider*>& first, std::deque<Collider*>& second);
    // Records the ordered pair (a, b) once per frame.
    void AddContactPair(Collider* a, Collider* b);
    void ResolveVelocity(const ColliderShape& a, const ColliderShape& b, const CollisionContact& contact);
    void ProcessContacts();

    // Pushes the outline of every shape of every group into the debug lines
    // (the editor's "Draw All colliders").
    void DebugDrawAll(const glm::vec4& colour);

    // Every Collider announces itself when built and is forgotten when
    // destroyed, so that no list keeps a pointer to a dead collider.
    void RegisterCollider(Collider* collider);
    void ForgetCollider(Collider* collider);
    bool IsLive(const Collider* collider) const;
    // Told by a collider whenever its object gets an exit call outside the
    // pass's own bookkeeping, so the pair being reported is not ended twice.
    void NoteExit(const Collider* self, const Collider* other);
    // The live collider whose owner is object, or null.
    Collider* FindCollider(const GameObject* object) const;
    // The live colliders in the order they were built.
    std::vector<Collider*> LiveColliders() const;

    uint64_t mIterations = 0;
    uint64_t mContactCount = 0;
    bool mDrawAllColliders = false;
    std::vector<CollisionGroup> mGroups;
    std::vector<ColPair> mPairs;
    std::string mFilePath = "assets/CollisionGroups/ColGroups.json";
    std::vector<Collider*> mPendingPairs;
    // False while the groups file on disk holds something this session
    // could not read; ToJson then leaves it alone.
    bool mFileWritable = true;
    // Off: every pair is tested (the reference the broadphase is checked against).
    bool mUseBroadphase = true;

private:
    CollisionSystem();

    void SortPairs();
    bool PairsInTableOrder() const;
    static bool PairBefore(const ColPair& a, const ColPair& b);
    bool ReadGroupsDocument(const Json::Value& root);
    void ReadPair(const std::string& key, const Json::Value& pair);
    void EndPairAtOnce(Collider* a, Collider* b);
    void ReportEndedContacts();
    void ExitTheSurvivor(Collider* dying);
    void FinishTeardown();
    void LeaveLiveOrder(Collider* collider);
    void CloseUpLive();
    static std::deque<Collider*>& ListFor(CollisionGroup& group, int state);

    using ContactPairKey = std::pair<const Collider*, const Collider*>;
    struct ContactPairHash {
        std::size_t operator()(const ContactPairKey& key) const {
            return std::hash<const void*>()(key.first) * 31u ^ std::hash<const void*>()(key.second);
        }
    };
    static ContactPairKey ContactKey(const Collider* a, const Collider* b) { return {a, b}; }
    void StartPass();
    void StartIteration(uint64_t iteration);
    void HoldUntouchedContacts();
    bool CanHold(Collider* a, Collider* b) const;
    bool GroupsPaired(uint64_t a, uint64_t b) const;
    bool MovedSinceReport(const Collider* collider) const;
    void RememberReportedPlaces();
    void ForgetReported(const Collider* collider);

    // Where one shape of a collider was: what its contacts depend on.
    struct ShapePlace {
        ShapeWorld mWorld;
        glm::vec3 mWorldScale{1.0f};
    };
    static std::vector<ShapePlace> PlacesOf(const Collider* collider);
    static bool SamePlaces(const std::vector<ShapePlace>& a, const std::vector<ShapePlace>& b);
    BroadphaseGrid& GridFor(const std::deque<Collider*>& list);
    // The list's grid when this pass prepared one, or null.
    const BroadphaseGrid* BuiltGridOf(const std::deque<Collider*>& list) const;
    static void FindCandidates(BroadphaseGrid& grid, const BroadphaseGrid* own, const Collider* collider,
                               uint32_t position, bool onlyMoved, std::vector<uint32_t>& out);
    bool NeedsTest(const Collider* a, const Collider* b) const;
    bool MayNeedTests(const Collider* first) const;
    bool MovedSincePreviousIteration(const Collider* collider) const;
    bool TouchedInPreviousRound(const Collider* collider) const;
    void NoteMoved(GameObject* object);
    bool ResolveContact(const ColliderShape& a, const ColliderShape& b, const CollisionContact& contact);

    // The broadphase of one pass: a grid per list, built when first asked for.
    std::unordered_map<const std::deque<Collider*>*, BroadphaseGrid> mGrids;
    std::vector<BroadphaseGrid*> mBuiltGrids;
    // Pushes so far in this pass; the pass's number, which colliders keep
    // beside the count at which they last moved.
    uint64_t mPushCount = 0;
    uint64_t mPassNumber = 0;
    // The colliders pushed in this pass, each once. A grid only looks them
    // up by address, so one destroyed since leaves a harmless entry.
    std::vector<Collider*> mPushedInPass;
    uint64_t mIteration = 0;
    uint64_t mIterationStart = 0;
    uint64_t mPreviousIterationStart = 0;
    std::unordered_set<ContactPairKey, ContactPairHash> mIterationContacts;
    std::unordered_set<ContactPairKey, ContactPairHash> mPreviousIterationContacts;
    // The rounds of all passes, numbered on; the first sides of those
    // contacts keep the rounds they were found in (Collider::mTouchedInRound):
    // a collider that is none of them, in an iteration after one without a
    // push, has no pair to test again.
    uint64_t mRound = 0;
    // The pairs of mPendingPairs, to keep each pair once without a search.
    std::unordered_set<ContactPairKey, ContactPairHash> mPendingSet;
    // The pairs the last frame reported, and each of their colliders' shape
    // places right after that frame's pushes.
    std::vector<std::pair<Collider*, Collider*>> mReportedPairs;
    std::unordered_map<const Collider*, std::vector<ShapePlace>> mPlacesAtReport;
    // Since the last pass: the physics updated, and the steps it took.
    bool mPhysicsRan = false;
    int mStepsSincePass = 0;

    // The pair whose enter or stay calls are running: a call may end it
    // (clear the contacts, or destroy one side) before it is listed.
    struct PairInFlight {
        Collider* mA = nullptr;
        Collider* mB = nullptr;
        bool mAExited = false;
        bool mBExited = false;
    };
    PairInFlight mInFlight;

    // The live colliders, asked about addresses that may have been freed.
    PointerSet mLive;
    // The same colliders in the order they were built, for a stable order
    // of the exit calls a destroyed collider causes. A collider knows its
    // slot; one destroyed leaves its slot empty (null) until CloseUpLive,
    // which runs once half the slots are empty, so forgetting a collider
    // takes constant time however many go in a row.
    std::vector<Collider*> mLiveOrder;
    std::size_t mEmptyLiveSlots = 0;
    // Between a level's ClearColliders and the next pass or new collider.
    bool mTearingDown = false;
};
