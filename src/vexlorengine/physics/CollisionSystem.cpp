#include "vexlorengine/physics/CollisionSystem.h"

#include "vexlorengine/core/CloseUpSlots.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/ColliderShape.h"
#include "vexlorengine/physics/RigidBody.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <iostream>

namespace {

const char* kToJsonError = "ERROR: in file CollisionSystem in function ToJson: ";
const char* kFromJsonError = "ERROR: in file CollisionSystem in function FromJson: ";

template <class List>
bool Contains(const List& list, const Collider* collider) {
    return std::find(list.begin(), list.end(), collider) != list.end();
}

// Takes out the first match and says whether there was one; callers use the result to move a
// collider between lists only if it was really listed, and to give one exit call per listed entry.
template <class List>
bool EraseFirst(List& list, const Collider* collider) {
    auto found = std::find(list.begin(), list.end(), collider);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class List>
void EraseAll(List& list, const Collider* collider) {
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
}

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too. The lambda takes unsigned char because isspace is undefined
    // for negative char values, which bytes above 127 can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A pair position: decimal digits only.
bool ParsePosition(const std::string& key, uint64_t& out) {
    // Eighteen digits give at most 999999999999999999, which fits in 64 bits, so the loop below
    // cannot overflow. Signs, spaces and an empty key are refused; leading zeros are accepted, so
    // "07" gives 7.
    if (key.empty() || key.size() > 18) return false;
    uint64_t value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    out = value;
    return true;
}

// Null when the collider is null, has no owner or its object has no RigidBody; callers treat all
// three alike, as something that does not move.
RigidBody* BodyOf(const Collider* collider) {
    if (!collider || !collider->mOwner) return nullptr;
    return collider->mOwner->GetComponent<RigidBody>();
}

}  // namespace

// Created on the first call and never deleted, so a collider destroyed while the program exits can
// still reach it.
CollisionSystem* CollisionSystem::Instance() {
    static CollisionSystem* sInstance = new CollisionSystem();
    return sInstance;
}

// Group 0 and its pair with itself exist from the start, because colliders default to group 0 and
// RemoveGroup sends colliders there.
CollisionSystem::CollisionSystem() {
    mGroups.emplace_back();
    mPairs.push_back({0, 0, true});
    // The object model ends a deactivated object's contacts through this.
    ObjectModelHooks::Get().clearContacts = [](Component* collider) {
        // The cast is unchecked: whoever calls the hook must pass a component that is a Collider.
        static_cast<Collider*>(collider)->ClearContacts();
    };
}

// The table is reset to group 0 before reading because FromJson appends to what is there. This
// also empties the group lists, so colliders listed earlier have to be added again.
void CollisionSystem::Initialize() {
    mGroups.clear();
    mGroups.emplace_back();
    mPairs.assign(1, ColPair{0, 0, true});
    mFileWritable = true;
    FromJson();
    mIterations = 5;
    mDrawAllColliders = false;
}

void CollisionSystem::ClearColliders() {
    for (CollisionGroup& group : mGroups) {
        group.mDynamic.clear();
        group.mStatic.clear();
    }
    mReportedPairs.clear();
    mPlacesAtReport.clear();
    // The level's colliders go next, all of them: each forgets itself in
    // constant time and what is left over is swept once afterwards.
    mTearingDown = true;
}

// After a level's colliders went: pending pairs and contact entries that
// name a collider no longer alive are dropped, before any new collider can
// take a freed address.
void CollisionSystem::FinishTeardown() {
    if (!mTearingDown) return;
    mTearingDown = false;
    std::vector<Collider*> kept;
    for (std::size_t k = 0; k + 1 < mPendingPairs.size(); k += 2) {
        if (!IsLive(mPendingPairs[k]) || !IsLive(mPendingPairs[k + 1])) continue;
        kept.push_back(mPendingPairs[k]);
        kept.push_back(mPendingPairs[k + 1]);
    }
    mPendingPairs.swap(kept);
    mPendingSet.clear();
    const auto dead = [this](const Collider* other) { return !IsLive(other); };
    CloseUpLive();
    for (Collider* survivor : mLiveOrder) {
        std::vector<Collider*>& current = survivor->mCurrentContacts;
        std::vector<Collider*>& previous = survivor->mPreviousContacts;
        current.erase(std::remove_if(current.begin(), current.end(), dead), current.end());
        previous.erase(std::remove_if(previous.begin(), previous.end(), dead), previous.end());
    }
}

void CollisionSystem::Shutdown() {
    ToJson();
    ClearColliders();
}

std::deque<Collider*>& CollisionSystem::ListFor(CollisionGroup& group, int state) {
    return IsMovingState(state) ? group.mDynamic : group.mStatic;
}

// Does not check for duplicates and does not set the collider's mCollisionGroup; the caller must
// keep that field equal to group, since ChangeGroup looks there for the list to leave.
void CollisionSystem::AddCollider(Collider* collider, uint64_t group, int state) {
    if (group >= mGroups.size()) {
        std::cout << "ERROR: Collision Group " << group << " does not exist" << std::endl;
        return;
    }
    ListFor(mGroups[group], state).push_back(collider);
}

// The state must be of the same kind, moving or not, as the list the collider sits in. Otherwise
// the wrong list is searched and nothing is removed.
void CollisionSystem::RemoveCollider(Collider* collider, uint64_t group, int state) {
    if (group >= mGroups.size()) return;
    EraseFirst(ListFor(mGroups[group], state), collider);
}

// The collider is added to the new list only if it was found in the other one. So a change from
// Dynamic to Kinematic does nothing, as both belong in mDynamic, and a collider that is not in
// this group is not slipped into it.
void CollisionSystem::ChangeColliderState(Collider* collider, int state, uint64_t group) {
    if (group >= mGroups.size()) return;
    CollisionGroup& target = mGroups[group];
    if (IsMovingState(state)) {
        if (EraseFirst(target.mStatic, collider)) target.mDynamic.push_back(collider);
    } else {
        if (EraseFirst(target.mDynamic, collider)) target.mStatic.push_back(collider);
    }
}

// An unknown target is refused before anything is touched, so the collider stays where it was.
// Moving to the group it is already in takes it out and appends it at the end of the list, which
// changes the order it is tested in.
void CollisionSystem::ChangeGroup(Collider* collider, uint64_t group, int state) {
    if (group >= mGroups.size()) {
        std::cout << "ERROR: Collision Group " << group << " does not exist" << std::endl;
        return;
    }
    // Taken out of whichever list holds it, so that a caller passing a stale
    // state cannot leave it in two groups at once.
    if (collider->mCollisionGroup < mGroups.size()) {
        CollisionGroup& current = mGroups[collider->mCollisionGroup];
        if (!EraseFirst(ListFor(current, state), collider)) {
            EraseFirst(ListFor(current, IsMovingState(state) ? Solid : Dynamic), collider);
        }
    }
    collider->mCollisionGroup = group;
    ListFor(mGroups[group], state).push_back(collider);
}

std::vector<std::string> CollisionSystem::GetGroupNames() const {
    std::vector<std::string> names;
    for (const CollisionGroup& group : mGroups) names.push_back(group.mName);
    return names;
}

// Gives the first group with that name, as names need not be unique. An unknown name gives 0, the
// same answer as for group 0 itself.
uint64_t CollisionSystem::GetGroupIndex(const std::string& name) const {
    for (std::size_t i = 0; i < mGroups.size(); ++i) {
        if (mGroups[i].mName == name) return i;
    }
    return 0;
}

// Lists the groups whose pair with this one is switched on, including the group itself through its
// own pair. The pointers lead into mGroups and go stale as soon as a group is added or removed.
std::vector<CollisionGroup*> CollisionSystem::GetPairedGroups(uint64_t group) {
    std::vector<CollisionGroup*> paired;
    for (const ColPair& pair : mPairs) {
        if (!pair.mState) continue;
        uint64_t other;
        if (pair.mGroup1 == group) {
            other = pair.mGroup2;
        } else if (pair.mGroup2 == group) {
            other = pair.mGroup1;
        } else {
            continue;
        }
        if (other < mGroups.size()) paired.push_back(&mGroups[other]);
    }
    return paired;
}

CollisionGroup* CollisionSystem::GetGroup(uint64_t group) {
    return group < mGroups.size() ? &mGroups[group] : nullptr;
}

void CollisionSystem::SortPairs() { std::sort(mPairs.begin(), mPairs.end(), PairBefore); }

bool CollisionSystem::PairsInTableOrder() const {
    return std::is_sorted(mPairs.begin(), mPairs.end(), PairBefore);
}

// Order of the pair table: lower group ascending, then higher group descending. Three groups give
// (0,2) (0,1) (0,0) (1,2) (1,1) (2,2). The saved file names pairs by their position in this order,
// so changing it would make existing files set the wrong pairs.
bool CollisionSystem::PairBefore(const ColPair& a, const ColPair& b) {
    if (a.mGroup1 != b.mGroup1) return a.mGroup1 < b.mGroup1;
    return a.mGroup2 > b.mGroup2;
}

// The new group has the largest index, so its pair with group i heads the
// run of group i's pairs: one merge pass instead of a sort of the whole table.
void CollisionSystem::AddGroup(const std::string& name) {
    if (mGroups.size() >= kMaxGroups) {
        std::cout << "ERROR: Collision Group \"" << name << "\" not added: there can be at most " << kMaxGroups
                  << " groups" << std::endl;
        return;
    }
    CollisionGroup group;
    group.mName = name;
    mGroups.push_back(group);
    const uint64_t n = mGroups.size() - 1;
    if (n == 0) {
        mPairs.push_back({0, 0, true});
        return;
    }
    // ReadPair may put another pair at a position, and the merge below is correct only on a sorted
    // table.
    if (!PairsInTableOrder()) SortPairs();
    std::vector<ColPair> merged;
    merged.reserve(mPairs.size() + n + 1);
    uint64_t next = 0;   // the next group whose pair with n is still to come
    for (const ColPair& pair : mPairs) {
        // Inserts the pair with n just before the first pair of each group. Adding group 2 to
        // (0,1) (0,0) (1,1) puts (0,2) before (0,1) and (1,2) before (1,1), and (2,2) follows at
        // the end. A new group starts out colliding with group 0 and itself; its pairs with other
        // groups start switched off.
        while (next < n && next <= pair.mGroup1) {
            merged.push_back({next, n, next == 0});
            ++next;
        }
        merged.push_back(pair);
    }
    // Covers groups whose index lies beyond the last pair's mGroup1, so that they get their pair
    // with n as well.
    for (; next < n; ++next) merged.push_back({next, n, next == 0});
    merged.push_back({n, n, true});
    mPairs.swap(merged);
}

void CollisionSystem::RemoveGroup(uint64_t group) {
    // Group 0 has to stay, because it takes in the colliders of removed groups.
    if (group == 0 || group >= mGroups.size()) {
        std::cout << "ERROR: Collision Group " << group << " can not be removed" << std::endl;
        return;
    }
    // Copies, because ChangeGroup erases from the group's own lists during the loops. Kinematic
    // colliders are passed as Dynamic below, which leads to the same list.
    const std::deque<Collider*> moving = mGroups[group].mDynamic;
    const std::deque<Collider*> still = mGroups[group].mStatic;
    for (Collider* collider : moving) ChangeGroup(collider, 0, Dynamic);
    for (Collider* collider : still) ChangeGroup(collider, 0, Solid);

    std::vector<ColPair> kept;
    for (ColPair pair : mPairs) {
        if (pair.mGroup1 == group || pair.mGroup2 == group) continue;
        // Indices above the removed group drop by one to match the erase further down: removing
        // group 1 turns (0,2) into (0,1) and (2,2) into (1,1). The order of the table is kept, as
        // all higher indices shift alike.
        if (pair.mGroup1 > group) --pair.mGroup1;
        if (pair.mGroup2 > group) --pair.mGroup2;
        kept.push_back(pair);
    }
    mPairs = kept;

    mGroups.erase(mGroups.begin() + static_cast<std::ptrdiff_t>(group));
    // The groups that slid down have a new index, and their colliders must carry it, or a later
    // ChangeGroup would search the wrong group.
    for (std::size_t i = group; i < mGroups.size(); ++i) {
        for (Collider* collider : mGroups[i].mDynamic) collider->mCollisionGroup = i;
        for (Collider* collider : mGroups[i].mStatic) collider->mCollisionGroup = i;
    }
}

// Writes the names of groups 1 and up and the pairs that do not involve group 0, keyed by table
// position. With three groups the pairs are saved under "3", "4" and "5", since positions 0 to 2
// belong to group 0.
void CollisionSystem::ToJson() {
    if (!mFileWritable) {
        std::cout << kToJsonError << mFilePath
                  << " could not be read at start-up and is kept unchanged" << std::endl;
        return;
    }
    Json::Value root(Json::objectValue);
    Json::Value& names = root["CollisionNames"] = Json::Value(Json::objectValue);
    for (std::size_t i = 1; i < mGroups.size(); ++i) names[std::to_string(i)] = mGroups[i].mName;
    Json::Value& pairs = root["ColPair"] = Json::Value(Json::objectValue);
    for (std::size_t k = 0; k < mPairs.size(); ++k) {
        const ColPair& pair = mPairs[k];
        if (pair.mGroup1 == 0) continue;
        Json::Value& entry = pairs[std::to_string(k)];
        entry["group1"] = Json::UInt64(pair.mGroup1);
        entry["group2"] = Json::UInt64(pair.mGroup2);
        entry["state"] = pair.mState;
    }
    if (!JsonFile::Write(mFilePath, root)) {
        std::cout << kToJsonError << "error can't open file " << mFilePath << std::endl;
    }
}

// Refuses later saves whenever the file holds something that could not be taken over in full, so
// that Shutdown does not overwrite it. A missing file leaves saving allowed, so the first save
// creates it.
void CollisionSystem::FromJson() {
    std::string text;
    if (!FileSystem::ReadAll(mFilePath, text)) {
        std::cout << kFromJsonError << "error can't open file " << mFilePath << std::endl;
        // A file that is there but cannot be read is still the user's.
        mFileWritable = !FileSystem::Exists(mFilePath);
        return;
    }
    // A blank file holds nothing to lose: group 0 stands alone and saving stays allowed.
    if (IsBlank(text)) return;

    Json::Value root;
    std::string error;
    if (!JsonFile::Parse(text, root, &error)) {
        // JsonCpp starts its messages with "* ", which would look odd inside the parentheses.
        if (error.rfind("* ", 0) == 0) error.erase(0, 2);
        std::cout << kFromJsonError << mFilePath << " is not valid JSON (" << error
                  << "); it is kept unchanged" << std::endl;
        mFileWritable = false;
        return;
    }
    // All or nothing: a document that breaks off halfway leaves "BASIC" alone.
    const std::vector<CollisionGroup> groups = mGroups;
    const std::vector<ColPair> pairs = mPairs;
    bool read = false;
    try {
        read = ReadGroupsDocument(root);
    } catch (const Json::Exception& exception) {
        std::cout << kFromJsonError << mFilePath << ": " << exception.what() << std::endl;
    }
    // Reached by a refusal and by an exception alike. Groups may already have been added by then,
    // so both tables are put back together; restoring one alone would leave pairs that name groups
    // which do not exist.
    if (!read) {
        std::cout << kFromJsonError << mFilePath << " is malformed; it is kept unchanged" << std::endl;
        mGroups = groups;
        mPairs = pairs;
        mFileWritable = false;
    }
}

bool CollisionSystem::ReadGroupsDocument(const Json::Value& root) {
    if (!root.isObject()) return false;
    const Json::Value& names = root["CollisionNames"];
    const Json::Value& pairs = root["ColPair"];
    // Either section may be absent; it then reads as null and adds nothing.
    if (!(names.isNull() || names.isObject()) || !(pairs.isNull() || pairs.isObject())) return false;

    std::vector<std::string> groupNames;
    Json::ArrayIndex count = names.size();
    // Group 0 is not in the file but counts toward kMaxGroups, hence one fewer name.
    if (count > kMaxGroups - 1) {
        // Reading only some of them and saving would drop the rest from the file.
        std::cout << kFromJsonError << mFilePath << " names " << count << " groups; only the first "
                  << kMaxGroups - 1 << " are used and the file is kept unchanged" << std::endl;
        count = kMaxGroups - 1;
        mFileWritable = false;
    }
    // Names are stored under "1", "2" and so on, matching the group indices. A null name still
    // adds a group with an empty name, so that the groups after it keep their index.
    for (Json::ArrayIndex i = 1; i <= count; ++i) {
        const Json::Value& name = names[std::to_string(i)];
        if (!(name.isNull() || name.isString())) return false;
        groupNames.push_back(name.asString());
    }
    // All groups must exist before the first pair is read: each added group shifts positions in
    // the table, and the keys refer to the finished one.
    for (const std::string& name : groupNames) AddGroup(name);
    for (const std::string& key : pairs.getMemberNames()) ReadPair(key, pairs[key]);
    return true;
}

void CollisionSystem::ReadPair(const std::string& key, const Json::Value& pair) {
    uint64_t position = 0;
    if (!ParsePosition(key, position) || position >= mPairs.size()) {
        std::cout << kFromJsonError << "ColPair \"" << key << "\" is not a position in the pair table; ignored"
                  << std::endl;
        return;
    }
    const Json::Value& first = pair["group1"];
    const Json::Value& second = pair["group2"];
    const Json::Value& state = pair["state"];
    // A missing member is null and reads as 0 or false, so an entry without "state" switches its
    // pair off.
    const bool typesOk = pair.isObject() && (first.isNull() || first.isUInt64()) &&
                         (second.isNull() || second.isUInt64()) && (state.isNull() || state.isBool());
    if (!typesOk || first.asUInt64() >= mGroups.size() || second.asUInt64() >= mGroups.size()) {
        std::cout << kFromJsonError << "ColPair \"" << key << "\" names no pair of existing groups; ignored"
                  << std::endl;
        return;
    }
    const uint64_t a = first.asUInt64();
    const uint64_t b = second.asUInt64();
    // The lower group goes first, as the table order and the inspector expect: 3 and 1 are stored
    // as (1,3).
    mPairs[position] = ColPair{std::min(a, b), std::max(a, b), state.asBool()};
}

void CollisionSystem::Update() {
    Resolve(mIterations);
    HoldUntouchedContacts();
    RememberReportedPlaces();
    mPhysicsRan = false;
    mStepsSincePass = 0;
    if (mContactCount != 0 || !mPendingPairs.empty()) ProcessContacts();
}

void CollisionSystem::NotePhysicsSteps(int steps) {
    mPhysicsRan = true;
    mStepsSincePass += steps;
}

// A pair of last frame that this pass did not find is still in contact when
// neither collider moved since (the pass left the two shapes touching), or
// when no physics step ran since.
void CollisionSystem::HoldUntouchedContacts() {
    const std::vector<std::pair<Collider*, Collider*>> reported = mReportedPairs;
    for (const auto& pair : reported) {
        if (CanHold(pair.first, pair.second)) AddContactPair(pair.first, pair.second);
    }
}

bool CollisionSystem::CanHold(Collider* a, Collider* b) const {
    if (!IsLive(a) || !IsLive(b) || !a->mOwner || !b->mOwner) return false;
    if (!a->mEnabled || !b->mEnabled) return false;
    // Ended in between (switched off, deactivated, cleared): nothing to hold.
    if (!Contains(a->mPreviousContacts, b)) return false;
    // Only the moving side of a pair is ever tested.
    if (!IsMovingState(a->GetBodyState())) return false;
    if (!GroupsPaired(a->mCollisionGroup, b->mCollisionGroup)) return false;
    if (mPhysicsRan && mStepsSincePass == 0) return true;
    return !MovedSinceReport(a) && !MovedSinceReport(b);
}

bool CollisionSystem::GroupsPaired(uint64_t a, uint64_t b) const {
    const uint64_t low = std::min(a, b);
    const uint64_t high = std::max(a, b);
    for (const ColPair& pair : mPairs) {
        if (pair.mState && pair.mGroup1 == low && pair.mGroup2 == high) return true;
    }
    return false;
}

bool CollisionSystem::MovedSinceReport(const Collider* collider) const {
    auto found = mPlacesAtReport.find(collider);
    return found == mPlacesAtReport.end() || !SamePlaces(found->second, PlacesOf(collider));
}

void CollisionSystem::RememberReportedPlaces() {
    mReportedPairs.clear();
    mPlacesAtReport.clear();
    for (std::size_t k = 0; k + 1 < mPendingPairs.size(); k += 2) {
        Collider* a = mPendingPairs[k];
        Collider* b = mPendingPairs[k + 1];
        if (!IsLive(a) || !IsLive(b)) continue;
        mReportedPairs.emplace_back(a, b);
        for (const Collider* collider : {a, b}) {
            if (mPlacesAtReport.count(collider) == 0) mPlacesAtReport.emplace(collider, PlacesOf(collider));
        }
    }
}

void CollisionSystem::ForgetReported(const Collider* collider) {
    mPlacesAtReport.erase(collider);
    mReportedPairs.erase(std::remove_if(mReportedPairs.begin(), mReportedPairs.end(),
                                        [collider](const std::pair<Collider*, Collider*>& pair) {
                                            return pair.first == collider || pair.second == collider;
                                        }),
                         mReportedPairs.end());
}

std::vector<CollisionSystem::ShapePlace> CollisionSystem::PlacesOf(const Collider* collider) {
    std::vector<ShapePlace> places;
    places.reserve(collider->mShapes.size());
    for (const std::unique_ptr<ColliderShape>& shape : collider->mShapes) {
        const OwnerPose pose = shape->GetOwnerPose();
        places.push_back(ShapePlace{shape->GetWorld(pose), pose.mWorldScale});
    }
    return places;
}

bool CollisionSystem::SamePlaces(const std::vector<ShapePlace>& a, const std::vector<ShapePlace>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const ShapeWorld& x = a[i].mWorld;
        const ShapeWorld& y = b[i].mWorld;
        if (x.mCentre != y.mCentre || x.mSize != y.mSize || x.mRadius != y.mRadius) return false;
        if (x.mAxes[0] != y.mAxes[0] || x.mAxes[1] != y.mAxes[1] || x.mAxes[2] != y.mAxes[2]) return false;
        if (a[i].mWorldScale != b[i].mWorldScale) return false;
    }
    return true;
}

// Repeats the whole table because one push may leave part of an overlap or cause a new one. The
// sweep comes first, so that no test or contact list meets a collider of the previous level.
void CollisionSystem::Resolve(uint64_t iterations) {
    FinishTeardown();
    StartPass();
    for (uint64_t iteration = 0; iteration < iterations; ++iteration) {
        StartIteration(iteration);
        for (std::size_t k = 0; k < mPairs.size(); ++k) {
            const ColPair pair = mPairs[k];
            if (!pair.mState || pair.mGroup1 >= mGroups.size() || pair.mGroup2 >= mGroups.size()) continue;
            CollisionGroup& g1 = mGroups[pair.mGroup1];
            CollisionGroup& g2 = mGroups[pair.mGroup2];
            // Two static lists are never tested against each other. For a group paired with itself
            // the third check would repeat the second, so it is left out.
            CheckCollisions(g1.mDynamic, g2.mDynamic);
            CheckCollisions(g1.mDynamic, g2.mStatic);
            if (pair.mGroup1 != pair.mGroup2) CheckCollisions(g2.mDynamic, g1.mStatic);
        }
    }
}

void CollisionSystem::StartPass() {
    mBuiltGrids.clear();
    mPushedInPass.clear();
    ++mPassNumber;
    mPushCount = 0;
    mIterationStart = 0;
    mPreviousIterationStart = 0;
    mIterationContacts.clear();
    mPreviousIterationContacts.clear();
    // A gap, so that no round of an earlier pass counts as this pass's previous one.
    mRound += 2;
}

void CollisionSystem::StartIteration(uint64_t iteration) {
    mIteration = iteration;
    mPreviousIterationStart = mIterationStart;
    mIterationStart = mPushCount;
    mPreviousIterationContacts.swap(mIterationContacts);
    mIterationContacts.clear();
    ++mRound;
    for (BroadphaseGrid* grid : mBuiltGrids) grid->ForgetPushesUpTo(mPreviousIterationStart);
}

// Whether any pair of the collider's may need a test in this iteration
// (NeedsTest of each would say no otherwise): skipping it spares its
// broadphase query.
bool CollisionSystem::MayNeedTests(const Collider* first) const {
    if (mIteration == 0 || mPushCount > mPreviousIterationStart) return true;
    return TouchedInPreviousRound(first);
}

BroadphaseGrid& CollisionSystem::GridFor(const std::deque<Collider*>& list) {
    BroadphaseGrid& grid = mGrids[&list];
    if (std::find(mBuiltGrids.begin(), mBuiltGrids.end(), &grid) == mBuiltGrids.end()) {
        grid.Prepare(list, mPassNumber, mPreviousIterationStart, &mPushedInPass);
        mBuiltGrids.push_back(&grid);
    }
    return grid;
}

// The candidates in grid for the collider at position in the list whose grid is own (or null).
void CollisionSystem::FindCandidates(BroadphaseGrid& grid, const BroadphaseGrid* own, const Collider* collider,
                                     uint32_t position, bool onlyMoved, std::vector<uint32_t>& out) {
    if (own == &grid) {
        onlyMoved ? grid.QueryMovedAround(position, out) : grid.QueryAround(position, out);
        return;
    }
    const ColliderBounds box = own ? own->BoundsAt(position) : ColliderBounds::Of(*collider);
    onlyMoved ? grid.QueryMoved(box, out) : grid.Query(box, out);
}

const BroadphaseGrid* CollisionSystem::BuiltGridOf(const std::deque<Collider*>& list) const {
    auto found = mGrids.find(&list);
    if (found == mGrids.end()) return nullptr;
    const bool built = std::find(mBuiltGrids.begin(), mBuiltGrids.end(), &found->second) != mBuiltGrids.end();
    return built ? &found->second : nullptr;
}

// A test of a pair repeats the last one when neither side moved since the
// previous iteration began and the pair was not touching then: it would
// miss again, so only moved or touching pairs are tested again.
bool CollisionSystem::NeedsTest(const Collider* a, const Collider* b) const {
    if (mIteration == 0) return true;
    return MovedSincePreviousIteration(a) || MovedSincePreviousIteration(b) ||
           mPreviousIterationContacts.count(ContactKey(a, b)) != 0;
}

// Whether the collider was the first side of a contact in the previous round of this pass.
bool CollisionSystem::TouchedInPreviousRound(const Collider* collider) const {
    const uint64_t previous = mRound - 1;
    return collider->mTouchedInRound == previous ||
           (collider->mTouchedInRound == mRound && collider->mTouchedInRoundBefore == previous);
}

bool CollisionSystem::MovedSincePreviousIteration(const Collider* collider) const {
    return collider->mPushedInPass == mPassNumber && collider->mPushedAt > mPreviousIterationStart;
}

// A push moves the object with its whole subtree: every collider on it follows in the grids.
void CollisionSystem::NoteMoved(GameObject* object) {
    ++mPushCount;
    std::vector<GameObject*> pending{object};
    while (!pending.empty()) {
        GameObject* current = pending.back();
        pending.pop_back();
        if (Collider* collider = current->GetComponent<Collider>()) {
            if (collider->mPushedInPass != mPassNumber) mPushedInPass.push_back(collider);
            collider->mPushedInPass = mPassNumber;
            collider->mPushedAt = mPushCount;
            for (BroadphaseGrid* grid : mBuiltGrids) {
                const int position = grid->PositionOf(collider);
                if (position >= 0) grid->NotePush(static_cast<uint32_t>(position), mPushCount);
            }
        }
        for (GameObject* child : current->mChildList) {
            if (child) pending.push_back(child);
        }
    }
}

void CollisionSystem::CheckCollisions(std::deque<Collider*>& first, std::deque<Collider*>& second) {
    if (first.empty() || second.empty()) return;
    if (!mUseBroadphase) {
        CheckEveryPair(first, second);
        return;
    }
    BroadphaseGrid& grid = GridFor(second);
    const bool uniqueList = grid.ListsEachColliderOnce();
    // The grid of the first list, when this pass has one, keeps each of its
    // colliders' current bounds already.
    const BroadphaseGrid* own = BuiltGridOf(first);
    if (own && !own->ListsEachColliderOnce()) own = nullptr;
    std::vector<uint32_t> candidates;
    CollisionContact contact;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Most colliders are only looked at: their memory is asked for ahead.
        if (i + 8 < first.size()) {
            __builtin_prefetch(first[i + 8]);
            __builtin_prefetch(&first[i + 8]->mPushedInPass);
        }
        Collider* aCollider = first[i];
        if (!aCollider->mEnabled || !MayNeedTests(aCollider)) continue;
        // Still since the previous round began and touching nothing then:
        // only the colliders that moved since can give it a test.
        bool onlyMoved = mIteration != 0 && uniqueList && !MovedSincePreviousIteration(aCollider) &&
                         !TouchedInPreviousRound(aCollider);
        for (const std::unique_ptr<ColliderShape>& a : aCollider->mShapes) {
            FindCandidates(grid, own, aCollider, static_cast<uint32_t>(i), onlyMoved, candidates);
            // Read when the first pair is tested: most colliders find none to test.
            OwnerPose aPose;
            bool posed = false;
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                const uint32_t j = candidates[c];
                Collider* bCollider = second[j];
                if (bCollider == aCollider || !bCollider->mEnabled || bCollider->mShapes.empty()) continue;
                if (!NeedsTest(aCollider, bCollider)) continue;
                if (!posed) {
                    aPose = a->GetOwnerPose();
                    posed = true;
                }
                const OwnerPose bPose = bCollider->mShapes.front()->GetOwnerPose();
                for (const std::unique_ptr<ColliderShape>& b : bCollider->mShapes) {
                    if (!a->Intersects(aPose, *b, bPose, &contact)) continue;
                    if (contact.mPenetration == 0.0f || std::isnan(contact.mPenetration)) continue;
                    if (!ResolveContact(*a, *b, contact)) break;
                    aPose = a->GetOwnerPose();
                    // Pushed: the rest of the list is looked up again around the new place.
                    onlyMoved = false;
                    FindCandidates(grid, own, aCollider, static_cast<uint32_t>(i), false, candidates);
                    c = static_cast<std::size_t>(std::upper_bound(candidates.begin(), candidates.end(), j) -
                                                 candidates.begin()) - 1;
                    break;
                }
            }
        }
    }
}

// Every pair, in list order: the reference the broadphase must match.
void CollisionSystem::CheckEveryPair(std::deque<Collider*>& first, std::deque<Collider*>& second) {
    CollisionContact contact;
    for (std::size_t i = 0; i < first.size(); ++i) {
        Collider* aCollider = first[i];
        if (!aCollider->mEnabled) continue;
        for (const std::unique_ptr<ColliderShape>& a : aCollider->mShapes) {
            OwnerPose aPose = a->GetOwnerPose();
            for (std::size_t j = 0; j < second.size(); ++j) {
                Collider* bCollider = second[j];
                if (bCollider == aCollider || !bCollider->mEnabled || bCollider->mShapes.empty()) continue;
                const OwnerPose bPose = bCollider->mShapes.front()->GetOwnerPose();
                for (const std::unique_ptr<ColliderShape>& b : bCollider->mShapes) {
                    if (!a->Intersects(aPose, *b, bPose, &contact)) continue;
                    if (contact.mPenetration == 0.0f || std::isnan(contact.mPenetration)) continue;
                    if (ResolveContact(*a, *b, contact)) aPose = a->GetOwnerPose();
                    break;
                }
            }
        }
    }
}

// One contact found: it is counted and listed, and a moving body is pushed
// out and turned away. True when the first shape's object moved.
bool CollisionSystem::ResolveContact(const ColliderShape& a, const ColliderShape& b, const CollisionContact& contact) {
    Collider* aCollider = a.mCollider;
    Collider* bCollider = b.mCollider;
    ++mContactCount;
    AddContactPair(aCollider, bCollider);
    mIterationContacts.insert(ContactKey(aCollider, bCollider));
    if (aCollider->mTouchedInRound != mRound) {
        aCollider->mTouchedInRoundBefore = aCollider->mTouchedInRound;
        aCollider->mTouchedInRound = mRound;
    }
    if (a.mGhost || b.mGhost) return false;
    RigidBody* bodyA = BodyOf(aCollider);
    RigidBody* bodyB = BodyOf(bCollider);
    bool moved = false;
    if (bodyA && (!bodyB || bodyB->mState != Dynamic)) {
        Transform& transform = aCollider->mOwner->mTransform;
        transform.mPosition += contact.mNormal * contact.mPenetration * bodyA->mInvMass;
        transform.Update();
        NoteMoved(aCollider->mOwner);
        moved = true;
    }
    ResolveVelocity(a, b, contact);
    return moved;
}

void CollisionSystem::AddContactPair(Collider* a, Collider* b) {
    // The set mirrors the list; anyone may empty or trim the list, so a
    // set of another size is built again from it first.
    if (mPendingSet.size() * 2 != mPendingPairs.size() - mPendingPairs.size() % 2) {
        mPendingSet.clear();
        for (std::size_t k = 0; k + 1 < mPendingPairs.size(); k += 2) {
            mPendingSet.insert(ContactKey(mPendingPairs[k], mPendingPairs[k + 1]));
        }
    }
    // A pair found again in a later iteration or through another shape is queued once, so its
    // objects get one call per frame.
    if (!mPendingSet.insert(ContactKey(a, b)).second) return;
    mPendingPairs.push_back(a);
    mPendingPairs.push_back(b);
}

void CollisionSystem::ResolveVelocity(const ColliderShape& a, const ColliderShape& b,
                                      const CollisionContact& contact) {
    RigidBody* bodyA = BodyOf(a.mCollider);
    if (!bodyA) return;
    RigidBody* bodyB = BodyOf(b.mCollider);
    if (bodyB && bodyB->mState == Dynamic) return;

    const glm::vec3 n = contact.mNormal;
    const glm::vec3 v = bodyA->mVelocity;
    // Checked axis by axis: if any component already goes along the normal, the velocity is left
    // alone. This keeps a body that was just turned away from being turned back by the next
    // iteration.
    if (n.x * v.x > 0.0f || n.y * v.y > 0.0f || n.z * v.z > 0.0f) return;
    // Mirrors the velocity at the contact plane. With n = (0,1,0) and v = (3,-4,0) the dot product
    // is -4 and the result is (3,4,0).
    glm::vec3 reflected = v - 2.0f * glm::dot(v, n) * n;

    GameObject* aObject = a.mCollider->mOwner;
    GameObject* bObject = b.mCollider ? b.mCollider->mOwner : nullptr;
    if (bObject && bObject->mTag.HasTag("Floor") && aObject->mTag.HasTag("Player")) {
        // A flat floor stops vertical motion instead of bouncing.
        if (std::fabs(1.0f - n.y) >= 1.1920929e-7f) {
            reflected += 0.05f * n;
        } else {
            reflected.y = 0.0f;
        }
    }
    bodyA->mVelocity = reflected;
}

// Gives each queued pair its enter or stay calls, then looks for contacts that ended. Any call may
// destroy either collider, so both are checked again before each further use.
void CollisionSystem::ProcessContacts() {
    // Pairs reported by the calls below wait for the next frame.
    std::vector<Collider*> pairs;
    pairs.swap(mPendingPairs);
    mPendingSet.clear();
    for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
        Collider* a = pairs[k];
        Collider* b = pairs[k + 1];
        if (!IsLive(a) || !IsLive(b)) continue;
        // Decided once, before the first call, so that both sides hear the same kind even if that
        // call changes the lists.
        const bool staying = Contains(a->mPreviousContacts, b);
        // Lets exits given during this pair's own calls be recorded, so that EndPairAtOnce and
        // ExitTheSurvivor do not give them a second time.
        mInFlight = PairInFlight{a, b, false, false};
        if (a->mOwner) {
            staying ? a->mOwner->BroadcastCollisionStay(b) : a->mOwner->BroadcastCollisionEnter(b);
        }
        if (IsLive(a) && IsLive(b) && b->mOwner) {
            staying ? b->mOwner->BroadcastCollisionStay(a) : b->mOwner->BroadcastCollisionEnter(a);
        }
        if (IsLive(a) && IsLive(b)) {
            if (!a->mEnabled || !b->mEnabled) {
                EndPairAtOnce(a, b);
            } else {
                // Listed on both sides only after the calls, so an entry in these lists means its
                // object has been told of the contact.
                a->mCurrentContacts.push_back(b);
                b->mCurrentContacts.push_back(a);
            }
        }
        mInFlight = PairInFlight();
    }
    ReportEndedContacts();
}

// One side was switched off during the pair's own calls: each side that has
// not had its exit yet gets it now, and neither keeps the other listed, so
// the ended-contact search does not report it again.
void CollisionSystem::EndPairAtOnce(Collider* a, Collider* b) {
    if (!mInFlight.mAExited && a->mOwner) a->mOwner->BroadcastCollisionExit(b);
    // The first exit call may destroy either collider, hence the new check before the second.
    if (IsLive(a) && IsLive(b) && !mInFlight.mBExited && b->mOwner) b->mOwner->BroadcastCollisionExit(a);
    if (!IsLive(a) || !IsLive(b)) return;
    // A lasting contact is still in the previous lists and, not being added to the current ones,
    // would look ended to ReportEndedContacts.
    EraseFirst(a->mPreviousContacts, b);
    EraseFirst(b->mPreviousContacts, a);
}

// Records that self's object has been told its contact with other is over. Pairs other than the
// one in flight are ignored.
void CollisionSystem::NoteExit(const Collider* self, const Collider* other) {
    if (self == mInFlight.mA && other == mInFlight.mB) mInFlight.mAExited = true;
    if (self == mInFlight.mB && other == mInFlight.mA) mInFlight.mBExited = true;
}

// Ended contacts are found from the moving side only; a still collider's
// stale entries age out of its own lists. Each listed entry stands for one
// enter call its object got, so each ends with one exit call and leaves the
// list: a collider that is switched off (and so no longer rotates its lists)
// is not told again on every later frame.
void CollisionSystem::ReportEndedContacts() {
    for (std::size_t g = 0; g < mGroups.size(); ++g) {
        // A copy, as the exit calls may move colliders between lists or destroy them; the copied
        // pointers are checked with IsLive before use.
        const std::vector<Collider*> moving(mGroups[g].mDynamic.begin(), mGroups[g].mDynamic.end());
        for (Collider* collider : moving) {
            if (!IsLive(collider)) continue;
            const std::vector<Collider*> previous = collider->mPreviousContacts;
            for (Collider* other : previous) {
                if (!IsLive(collider)) break;
                if (!IsLive(other) || Contains(collider->mCurrentContacts, other)) continue;
                // The entry leaves the list before the call, so nothing started by that call can
                // end the same contact again. If an earlier call already removed it, there is
                // nothing left to report.
                if (!EraseFirst(collider->mPreviousContacts, other)) continue;
                if (collider->mOwner) collider->mOwner->BroadcastCollisionExit(other);
                if (!IsLive(collider) || !IsLive(other)) continue;
                // The other side gets its exit only if it still lists this collider. Erasing that
                // entry also keeps the contact from being reported again when the other side is a
                // moving collider whose turn comes later.
                const bool listed = EraseFirst(other->mPreviousContacts, collider) ||
                                    EraseFirst(other->mCurrentContacts, collider);
                if (listed && other->mOwner) other->mOwner->BroadcastCollisionExit(collider);
            }
        }
    }
}

void CollisionSystem::DebugDrawAll(const glm::vec4& colour) {
    for (CollisionGroup& group : mGroups) {
        for (const std::deque<Collider*>* list : {&group.mDynamic, &group.mStatic}) {
            for (const Collider* collider : *list) {
                for (const std::unique_ptr<ColliderShape>& shape : collider->mShapes) shape->DebugDraw(colour);
            }
        }
    }
}

void CollisionSystem::RegisterCollider(Collider* collider) {
    FinishTeardown();
    if (!mLive.Insert(collider)) return;
    collider->mLiveSlot = mLiveOrder.size();
    mLiveOrder.push_back(collider);
}

bool CollisionSystem::IsLive(const Collider* collider) const { return mLive.Contains(collider); }

Collider* CollisionSystem::FindCollider(const GameObject* object) const {
    // While a level goes every list is empty already: there is nothing to move.
    if (mTearingDown) return nullptr;
    for (Collider* collider : mLiveOrder) {
        if (collider && collider->mOwner == object) return collider;
    }
    return nullptr;
}

void CollisionSystem::LeaveLiveOrder(Collider* collider) {
    const std::size_t slot = collider->mLiveSlot;
    if (slot >= mLiveOrder.size() || mLiveOrder[slot] != collider) return;
    mLiveOrder[slot] = nullptr;
    ++mEmptyLiveSlots;
    if (2 * mEmptyLiveSlots > mLiveOrder.size()) CloseUpLive();
}

void CollisionSystem::CloseUpLive() { CloseUpSlots(mLiveOrder, mEmptyLiveSlots, &Collider::mLiveSlot); }

std::vector<Collider*> CollisionSystem::LiveColliders() const {
    std::vector<Collider*> live;
    live.reserve(mLiveOrder.size() - mEmptyLiveSlots);
    for (Collider* collider : mLiveOrder) {
        if (collider) live.push_back(collider);
    }
    return live;
}

void CollisionSystem::ForgetCollider(Collider* collider) {
    if (mLive.Erase(collider)) LeaveLiveOrder(collider);
    if (mTearingDown) return;
    ForgetReported(collider);
    for (CollisionGroup& group : mGroups) {
        EraseAll(group.mDynamic, collider);
        EraseAll(group.mStatic, collider);
    }
    std::vector<Collider*> kept;
    for (std::size_t k = 0; k + 1 < mPendingPairs.size(); k += 2) {
        if (mPendingPairs[k] == collider || mPendingPairs[k + 1] == collider) continue;
        kept.push_back(mPendingPairs[k]);
        kept.push_back(mPendingPairs[k + 1]);
    }
    mPendingPairs.swap(kept);
    mPendingSet.clear();
    // Contacts can be one-sided (a disabled collider's lists are not
    // rotated), so every collider is asked, not only the ones listed here.
    for (Collider* other : LiveColliders()) {
        if (IsLive(other)) other->RemoveContact(collider);
    }
    ExitTheSurvivor(collider);
}

// A collider destroyed by the other side's enter call was not listed yet, so
// no list tells the survivor; it gets its exit while the dying collider is
// still whole.
void CollisionSystem::ExitTheSurvivor(Collider* dying) {
    // Stays null when the dying collider is not part of the pair in flight, and the function then
    // does nothing.
    Collider* survivor = nullptr;
    bool exited = true;
    if (dying == mInFlight.mB) {
        survivor = mInFlight.mA;
        exited = mInFlight.mAExited;
    } else if (dying == mInFlight.mA) {
        survivor = mInFlight.mB;
        exited = mInFlight.mBExited;
    }
    if (!survivor || exited || !IsLive(survivor) || !survivor->mOwner) return;
    // Recorded before the call, so that a collider destroyed inside it does not lead to a second
    // exit for the same pair.
    NoteExit(survivor, dying);
    survivor->mOwner->BroadcastCollisionExit(dying);
}

void CollisionSystem::Edit() {
    static std::string sNewGroup;
    ImGui::Checkbox("Draw All colliders", &mDrawAllColliders);
    ImGui::Text("Name");
    ImGui::SameLine();
    ImGui::InputText("##NewCollisionGroup", &sNewGroup);
    ImGui::SameLine();
    if (ImGui::Button("Add Collision Group")) {
        AddGroup(sNewGroup);
        sNewGroup.clear();
    }
    if (mGroups.size() <= 1) return;
    ImGui::Separator();
    if (!ImGui::CollapsingHeader("Collision Table")) return;
    // Group 0 is left out: it cannot be deleted and its pairs are not saved.
    for (uint64_t i = 1; i < mGroups.size(); ++i) {
        // The index after "##" is not displayed but keeps the ImGui ids of groups with equal names
        // apart.
        const std::string label = mGroups[i].mName + "##" + std::to_string(i);
        if (!ImGui::TreeNode(label.c_str())) continue;
        if (ImGui::Button("Delete")) {
            ImGui::TreePop();
            // The table and the group list change: draw the rest next frame.
            RemoveGroup(i);
            return;
        }
        for (ColPair& pair : mPairs) {
            // Each pair appears once, under its lower group: the pair (1,2) is found under group 1
            // and not under group 2.
            if (pair.mGroup1 != i || pair.mGroup2 >= mGroups.size()) continue;
            ImGui::PushID(std::to_string(pair.mGroup2).c_str());
            ImGui::Checkbox(mGroups[pair.mGroup2].mName.c_str(), &pair.mState);
            ImGui::PopID();
        }
        ImGui::TreePop();
    }
}
