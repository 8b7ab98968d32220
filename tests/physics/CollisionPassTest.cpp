/*
 * Runs small scenes through the collision pass and checks the calls each object receives, the
 * contact lists left behind, and the push and velocity given to moving bodies. A test builds its
 * objects with MakeBody, steps them with Frame, then reads the ContactLog, the colliders or the
 * body. The system and manager are shared instances, so their state outlives a scene; two of the
 * table-driven tests run SetUp and TearDown around each row to start fresh. Many scenes give a
 * body zero inverse mass so that the push does not end the overlap being studied.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

template <class List>
bool Holds(const List& list, const Collider* collider) {
    // With a list of pointers this compares addresses only, so it can still be asked about a
    // collider that has already been destroyed.
    return std::find(list.begin(), list.end(), collider) != list.end();
}

}  // namespace

class CollisionPassTest : public PhysicsTest {};

TEST_F(CollisionPassTest, RestingBodyGetsEnterThenStayThenExitAndTheFloorTheSame) {
    GameObject* floor = MakeBody("Floor", AABB, {0, -1, 0}, 2, Solid);
    GameObject* body = MakeBody("Body", SPHERE, {0, 0.5f, 0}, 1, Dynamic);
    BodyOf(body)->mInvMass = 0.0f;  // never pushed, so the contact lasts

    // The floor box spans y from -2 to 0 and the sphere reaches down to -0.5, so they overlap for
    // three frames. At y 5 the sphere's lowest point is 4: the fourth frame reports the exit and
    // the fifth must add nothing.
    Frame();
    Frame();
    Frame();
    body->mTransform.mPosition.y = 5.0f;
    body->mTransform.Update();
    Frame();
    Frame();

    // Whole logs are compared, not counts, so the order of the calls and the absence of extra ones
    // are checked too.
    const std::vector<std::string> expected = {"Enter Floor", "Stay Floor", "Stay Floor", "Exit Floor"};
    EXPECT_EQ(expected, LogOf(body)->mCalls);
    const std::vector<std::string> mirrored = {"Enter Body", "Stay Body", "Stay Body", "Exit Body"};
    EXPECT_EQ(mirrored, LogOf(floor)->mCalls);
}

TEST_F(CollisionPassTest, TwoMovingCollidersOfOneGroupAreTestedBothWays) {
    GameObject* a = MakeBody("A", SPHERE, {0, 0, 0}, 1, Dynamic);
    GameObject* b = MakeBody("B", SPHERE, {1.5f, 0, 0}, 1, Dynamic);

    Frame();
    // The centres are 1.5 apart and the radii add up to 2. Group 0 is paired with itself and both
    // bodies move, so A meets B and B meets A, and each log gets two calls per frame.
    EXPECT_EQ(2, LogOf(a)->Count("Enter"));
    Frame();
    EXPECT_EQ(2, LogOf(a)->Count("Stay"));
    // Two moving bodies are never pushed apart.
    EXPECT_FLOAT_EQ(0.0f, a->mTransform.mPosition.x);
    EXPECT_FLOAT_EQ(1.5f, b->mTransform.mPosition.x);

    b->mTransform.mPosition.x = 10.0f;
    b->mTransform.Update();
    Frame();
    // As many exits as enters: one for each way the pair was found.
    EXPECT_EQ(2, LogOf(a)->Count("Exit"));
    EXPECT_EQ(2, LogOf(b)->Count("Exit"));
}

// Every way a contact can end gives each object as many exit calls as the
// contact gave it enter calls, once, and not again on later frames.
TEST_F(CollisionPassTest, ExitsMatchEntersHoweverTheContactEnds) {
    class DestroyOtherOnEnter : public Component {
        VEXLOR_COMPONENT(DestroyOtherOnEnter, Component)
    public:
        // Takes away the other object's collider while the enter calls of that contact are still
        // being delivered. The row that uses it expects no enter, and so no exit, in B's log.
        void OnCollisionEnter(Collider* other) override { other->mOwner->RemoveComponent<Collider>(); }
    };
    struct Case {
        const char* name;
        bool sameGroup;      // both moving bodies in one group: the pair is found both ways
        // When false, B is made Solid, for which MakeBody adds no RigidBody.
        bool secondMoving;   // B has a Dynamic body, else it is a still object
        // What ends the contact, after two frames of contact (none: B's enter call).
        std::function<void(CollisionPassTest&, GameObject* a, GameObject* b)> end;
        // When true, the last step is a Frame split by hand, so A has had its update while enabled
        // but is disabled when the collision pass reaches it.
        bool endInsideTheFrame;  // between the update pass and the collision pass
        // Totals over the whole run. In the row where A clears its contacts, A's log is expected
        // to hold 2 enters and 0 exits while B's holds 2 and 2; in the other rows exits equal
        // enters on both sides.
        int entersA, entersB, exitsA, exitsB;
    };
    auto separate = [](CollisionPassTest&, GameObject*, GameObject* b) {
        b->mTransform.mPosition.x = 10.0f;
        b->mTransform.Update();
    };
    auto disableA = [](CollisionPassTest&, GameObject* a, GameObject*) { ColliderOf(a)->mEnabled = false; };
    // Differs from disableA in dropping the contact lists at once instead of leaving them for the
    // next pass.
    auto clearA = [](CollisionPassTest&, GameObject* a, GameObject*) {
        ColliderOf(a)->mEnabled = false;
        ColliderOf(a)->ClearContacts();
    };
    const Case cases[] = {
        {"moving on still, separated", true, false, separate, false, 1, 1, 1, 1},
        {"two moving, one group, separated", true, true, separate, false, 2, 2, 2, 2},
        {"two moving, paired groups, separated", false, true, separate, false, 1, 1, 1, 1},
        {"moving on still, A switched off after its update", true, false, disableA, true, 1, 1, 1, 1},
        {"two moving, one group, A switched off after its update", true, true, disableA, true, 2, 2, 2, 2},
        {"two moving, one group, A clears its contacts", true, true, clearA, false, 2, 2, 0, 2},
        {"moving on still, B destroyed in A's enter call", true, false, nullptr, false, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp only once per test, so each row resets the groups, pairs and
        // root itself.
        SetUp();
        uint64_t groupB = 0;
        if (!c.sameGroup) {
            mSystem->AddGroup("Others");
            groupB = mSystem->GetGroupIndex("Others");
            // Writes the state of every pair, so this also switches off group 0 against itself.
            // Only group 0 against the new group stays on, the pair is found one way, and that row
            // expects 1 call where the one-group row expects 2.
            for (ColPair& pair : mSystem->mPairs) pair.mState = pair.mGroup1 == 0 && pair.mGroup2 == groupB;
        }
        GameObject* a = MakeBody("A", SPHERE, {0, 0, 0}, 1, Dynamic);
        GameObject* b = MakeBody("B", SPHERE, {1.5f, 0, 0}, 1, c.secondMoving ? Dynamic : Solid, groupB);
        // Keeps A from being pushed off a still B, which would end the contact before the row
        // does.
        BodyOf(a)->mInvMass = 0.0f;
        // A null end converts to an empty function, which tests false. That row therefore ends its
        // contact in the first Frame and skips the second one.
        if (!c.end) a->AddComponent<DestroyOtherOnEnter>();
        Frame();
        if (c.end) {
            Frame();
            if (c.endInsideTheFrame) {
                // These are the two halves of Frame, with the ending put between them.
                mManager->Update();
                c.end(*this, a, b);
                mSystem->Update();
            } else {
                c.end(*this, a, b);
            }
        }
        // The first of these frames gives a pending exit the chance to be reported; the rest would
        // show it being reported again.
        for (int frame = 0; frame < 5; ++frame) Frame();
        EXPECT_EQ(c.entersA, LogOf(a)->Count("Enter"));
        EXPECT_EQ(c.entersB, LogOf(b)->Count("Enter"));
        EXPECT_EQ(c.exitsA, LogOf(a)->Count("Exit"));
        EXPECT_EQ(c.exitsB, LogOf(b)->Count("Exit"));
        TearDown();
    }
    // The framework's TearDown still follows the test body and destroys the root, so one has to
    // exist again after the last row's own TearDown.
    SetUp();
}

TEST_F(CollisionPassTest, GroupPairsDecideWhatIsTested) {
    mSystem->AddGroup("Bodies");
    mSystem->AddGroup("Walls");
    const uint64_t bodies = mSystem->GetGroupIndex("Bodies");
    const uint64_t walls = mSystem->GetGroupIndex("Walls");
    GameObject* body = MakeBody("Body", SPHERE, {0, 0, 0}, 1, Dynamic, bodies);
    BodyOf(body)->mInvMass = 0.0f;
    GameObject* wall = MakeBody("Wall", AABB, {1, 0, 0}, 2, Solid, walls);

    // The sphere of radius 1 at the origin and the box spanning x from 0 to 2 already overlap, so
    // an empty log can only come from the pair being off.
    Frame();
    EXPECT_TRUE(LogOf(body)->mCalls.empty()) << "a new pair of groups starts switched off";

    for (ColPair& pair : mSystem->mPairs) {
        // The match is on one order of the two groups, the order in which they were added. If the
        // pair were stored the other way round, nothing would be switched on and the counts below
        // would fail.
        if (pair.mGroup1 == bodies && pair.mGroup2 == walls) pair.mState = true;
    }
    Frame();
    EXPECT_EQ(1, LogOf(body)->Count("Enter"));
    EXPECT_EQ(1, LogOf(wall)->Count("Enter"));
}

TEST_F(CollisionPassTest, DestroyedColliderLeavesNoPointerBehind) {
    GameObject* body = MakeBody("Body", SPHERE, {0, 0, 0}, 1, Dynamic);
    BodyOf(body)->mInvMass = 0.0f;
    GameObject* target = MakeBody("Target", AABB, {0, 0, 0}, 2, Solid);
    Frame();
    Frame();
    Collider* dying = ColliderOf(target);
    // Queues a pair by hand so that the pending list has an entry naming the dying collider when
    // it is removed.
    mSystem->AddContactPair(ColliderOf(body), dying);

    target->RemoveComponent<Collider>();

    // Checked before another Frame: the exit has to come from the removal itself, while the
    // collider can still be named. The later Frame must not add a second one.
    EXPECT_EQ(1, LogOf(body)->Count("Exit"));
    EXPECT_FALSE(Holds(ColliderOf(body)->mCurrentContacts, dying));
    EXPECT_FALSE(Holds(ColliderOf(body)->mPreviousContacts, dying));
    EXPECT_FALSE(Holds(mSystem->mPendingPairs, dying));
    EXPECT_FALSE(Holds(mSystem->mGroups[0].mStatic, dying));
    Frame();
    EXPECT_EQ(1, LogOf(body)->Count("Exit"));
}

// The live colliders are kept in slots that destroyed ones leave empty and
// that are closed up once half are empty: whichever colliders go, in
// whatever order, one by one or in a level's teardown, the system still
// knows exactly which are alive and in what order they were built, finds
// each survivor by its object and ends a destroyed collider's contact once.
TEST_F(CollisionPassTest, DestroyedCollidersAreForgottenWhicheverGoFirst) {
    constexpr int kTarget = -1;
    struct Case {
        const char* name;
        // Fillers by number and the body's contact (kTarget), destroyed in this order.
        std::vector<int> destroyed;
        bool teardown;
    };
    // Each scene has 18 colliders: 16 fillers, the body and its contact. In the third row the
    // ninth to go is filler 12, which makes half of them gone, and five more follow after that
    // point. The last row removes 13 of the 18.
    const std::vector<Case> cases = {
        {"the contact alone", {kTarget}, false},
        {"the first ones", {0, 1, 2, kTarget}, false},
        {"the front, then enough from the back to close up, then more",
         {0, 1, 2, 3, 4, 15, 14, 13, 12, 11, 10, kTarget, 5, 9},
         false},
        {"all of them", {kTarget, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false},
        {"the last ones in a teardown", {13, 14, 15, kTarget}, true},
        {"more than half in a teardown", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, kTarget, 12}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a new root is made for each row; SetUp is not run again.
        mManager->CreateRoot();
        std::vector<GameObject*> fillers;
        // Fillers stand 10 apart from x 100 upwards with size 1, so they touch neither each other
        // nor the body. Eight are built before the body and target and eight after, which puts
        // that pair in the middle of the build order.
        for (int i = 0; i < 8; ++i) fillers.push_back(MakeBody("Filler", AABB, {100.0f + 10 * i, 0, 0}, 1, Solid));
        GameObject* body = MakeBody("Body", SPHERE, {0, 0, 0}, 1, Dynamic);
        BodyOf(body)->mInvMass = 0.0f;
        GameObject* target = MakeBody("Target", AABB, {0, 0, 0}, 2, Solid);
        for (int i = 8; i < 16; ++i) fillers.push_back(MakeBody("Filler", AABB, {100.0f + 10 * i, 0, 0}, 1, Solid));
        Frame();
        ASSERT_EQ(1, LogOf(body)->Count("Enter"));
        // Taken while all are alive, this gives the build order. The loop below erases from it, so
        // the survivors must keep their relative order to match.
        std::vector<Collider*> expected = mSystem->LiveColliders();
        std::vector<Collider*> colliders;
        // Kept separately because a destroyed filler can no longer be asked for its collider, yet
        // its old address is still needed for IsLive.
        for (GameObject* filler : fillers) colliders.push_back(ColliderOf(filler));
        const Collider* dying = ColliderOf(target);

        // In a teardown the system is cleared first and the objects die afterwards, so the
        // destructions below reach a system that has already been told to let go.
        if (c.teardown) mSystem->ClearColliders();
        std::vector<bool> gone(fillers.size(), false);
        for (int i : c.destroyed) {
            GameObject* object = i == kTarget ? target : fillers[i];
            // The collider has to be looked up before Refresh, since the object is dead after it.
            expected.erase(std::find(expected.begin(), expected.end(), ColliderOf(object)));
            object->mAlive = false;
            // Refreshing after each object, not once at the end, makes them go one by one in the
            // order the row lists.
            mManager->Refresh();
            if (i != kTarget) gone[i] = true;
        }

        EXPECT_EQ(expected, mSystem->LiveColliders());
        EXPECT_EQ(1, LogOf(body)->Count("Exit"));
        EXPECT_FALSE(mSystem->IsLive(dying));
        EXPECT_FALSE(Holds(ColliderOf(body)->mCurrentContacts, dying));
        EXPECT_FALSE(Holds(ColliderOf(body)->mPreviousContacts, dying));
        EXPECT_TRUE(mSystem->IsLive(ColliderOf(body)));
        for (std::size_t i = 0; i < fillers.size(); ++i) {
            EXPECT_EQ(!gone[i], mSystem->IsLive(colliders[i])) << "filler " << i;
            // Lookup by object is checked only outside a teardown; after ClearColliders the test
            // asks only whether the survivors are live and in order.
            if (!gone[i] && !c.teardown) {
                EXPECT_EQ(colliders[i], mSystem->FindCollider(fillers[i])) << "filler " << i;
            }
        }
    }
}

TEST_F(CollisionPassTest, DestroyedColliderIsForgottenByADisabledColliderThatStillListsIt) {
    // A disabled collider's lists are not rotated, so it can hold a contact
    // the other side has already let go of (a still collider, whose ended
    // contacts nobody reports).
    GameObject* holder = MakeBody("Holder", SPHERE, {0, 0, 0}, 1, Dynamic);
    // Despite its name this one is Solid and so has no RigidBody; the holder is the moving side.
    GameObject* mover = MakeBody("Mover", SPHERE, {1, 0, 0}, 1, Solid);
    BodyOf(holder)->mInvMass = 0.0f;
    Frame();
    ColliderOf(holder)->mEnabled = false;
    Frame();
    Frame();
    Collider* dying = ColliderOf(mover);
    // These two asserts establish the lopsided state the test is about: the holder still lists the
    // other collider, which no longer lists the holder. Without it the checks below would prove
    // nothing.
    ASSERT_TRUE(Holds(ColliderOf(holder)->mCurrentContacts, dying));
    ASSERT_FALSE(Holds(dying->mCurrentContacts, ColliderOf(holder)));

    mover->mAlive = false;
    mManager->Refresh();

    EXPECT_FALSE(Holds(ColliderOf(holder)->mCurrentContacts, dying));
    EXPECT_FALSE(Holds(ColliderOf(holder)->mPreviousContacts, dying));
    // Switching the holder back on puts its lists to use again. These frames have no expectation
    // of their own; they are there to run the pass over lists that must not contain the destroyed
    // collider.
    ColliderOf(holder)->mEnabled = true;
    Frame();
    Frame();
}

TEST_F(CollisionPassTest, ColliderSwitchedOffInItsEnterCallEndsTheContactAtOnce) {
    class Pickup : public Component {
        VEXLOR_COMPONENT(Pickup, Component)
    public:
        void OnCollisionEnter(Collider*) override {
            Collider* own = mOwner->GetComponent<Collider>();
            // Disables the collider and clears its contacts from inside the enter call, while the
            // pass is still handling this very contact.
            own->mEnabled = false;
            own->ClearContacts();
        }
    };
    GameObject* player = MakeBody("Player", SPHERE, {0, 0, 0}, 1, Dynamic);
    BodyOf(player)->mInvMass = 0.0f;
    GameObject* pickup = MakeBody("Pickup", SPHERE, {1, 0, 0}, 1, Solid);
    pickup->AddComponent<Pickup>();

    Frame();
    // One Frame holds the whole life of the contact: both sides get their exit in the same pass as
    // the enter, and neither list keeps the other collider.
    EXPECT_EQ(1, LogOf(player)->Count("Exit"));
    EXPECT_EQ(1, LogOf(pickup)->Count("Exit"));
    EXPECT_TRUE(ColliderOf(player)->mCurrentContacts.empty());
    EXPECT_TRUE(ColliderOf(pickup)->mCurrentContacts.empty());
}

struct ResponseCase {
    const char* name;
    ColliderType bodyShape;
    glm::vec3 bodyPosition;
    glm::vec3 velocity;
    // Zero means the body cannot be moved by the push, though its velocity is still reflected.
    float invMass;
    bool ghost;
    const char* bodyTag;
    const char* floorTag;
    // Solid gives the floor no RigidBody; Kinematic and Dynamic give it one in that state.
    int floorState;
    glm::vec3 expectedVelocity;
    // Whether the body is expected to end up 0.5 higher; otherwise it must not move in y at all.
    bool pushed;
};

TEST_F(CollisionPassTest, PushAndVelocityResponse) {
    // Against an upward normal, reflection flips only the y part: (1, -4, 0) becomes (1, 4, 0).
    // The player on a flat floor loses the y part instead, so (2, -4, 0) becomes (2, 0, 0).
    const std::vector<ResponseCase> cases = {
        {"falling onto a still box bounces", SPHERE, {0, 1.5f, 0}, {1, -4, 0}, 1, false, "", "", Solid,
         {1, 4, 0}, true},
        {"already moving away keeps its velocity", SPHERE, {0, 1.5f, 0}, {0, 3, 0}, 1, false, "", "", Solid,
         {0, 3, 0}, true},
        {"moving away on one axis is enough", SPHERE, {0, 1.5f, 0}, {0, -3, 0.5f}, 1, false, "", "", Solid,
         {0, 3, 0.5f}, true},
        {"a player on a flat floor stops falling", SPHERE, {0, 1.5f, 0}, {2, -4, 0}, 1, false, "Player", "Floor",
         Solid, {2, 0, 0}, true},
        {"a ghost shape only reports", SPHERE, {0, 1.5f, 0}, {0, -4, 0}, 1, true, "", "", Solid, {0, -4, 0}, false},
        {"no inverse mass: reflected, not moved", SPHERE, {0, 1.5f, 0}, {0, -4, 0}, 0, false, "", "", Solid,
         {0, 4, 0}, false},
        {"against a kinematic body: pushed and reflected", SPHERE, {0, 1.5f, 0}, {0, -4, 0}, 1, false, "", "",
         Kinematic, {0, 4, 0}, true},
        {"against a dynamic body: neither", SPHERE, {0, 1.5f, 0}, {0, -4, 0}, 1, false, "", "", Dynamic,
         {0, -4, 0}, false},
        {"a box on a still sphere is pushed off it", AABB, {0, 1.5f, 0}, {0, -4, 0}, 1, false, "", "", Solid,
         {0, 4, 0}, true},
    };
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The floor takes the shape the body does not have, so the box row tests a box against a
        // sphere and the others a sphere against a box.
        const ColliderType floorShape = c.bodyShape == AABB ? SPHERE : AABB;
        GameObject* floor = MakeBody("Floor", floorShape, {0, 0, 0}, floorShape == SPHERE ? 1.0f : 2.0f, c.floorState);
        // A Solid floor has no RigidBody, hence the check. The others get zero inverse mass so
        // that the floor itself stays put.
        if (BodyOf(floor)) BodyOf(floor)->mInvMass = 0.0f;
        if (*c.floorTag) floor->mTag.AddTag(c.floorTag);
        GameObject* body = MakeBody("Body", c.bodyShape, c.bodyPosition, c.bodyShape == SPHERE ? 1.0f : 2.0f, Dynamic);
        if (*c.bodyTag) body->mTag.AddTag(c.bodyTag);
        BodyOf(body)->mInvMass = c.invMass;
        BodyOf(body)->mVelocity = c.velocity;
        ColliderOf(body)->mShapes[0]->mGhost = c.ghost;

        Frame();

        // Not an exact count, because a Dynamic floor shares the body's group and the pair is then
        // found both ways, giving two enters.
        EXPECT_GE(LogOf(body)->Count("Enter"), 1);
        const glm::vec3 v = BodyOf(body)->mVelocity;
        EXPECT_NEAR(c.expectedVelocity.x, v.x, 1e-4f);
        EXPECT_NEAR(c.expectedVelocity.y, v.y, 1e-4f);
        EXPECT_NEAR(c.expectedVelocity.z, v.z, 1e-4f);
        const float moved = body->mTransform.mPosition.y - c.bodyPosition.y;
        if (c.pushed) {
            // The floor's top is at y 1 and the body, centred at 1.5, reaches down to 0.5, so the
            // overlap is 0.5 for either shape and the body ends at y 2. Velocity adds nothing to
            // this, since Frame does not move bodies by it.
            EXPECT_NEAR(0.5f, moved, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(0.0f, moved);
        }
        TearDown();
    }
    SetUp();
}

TEST_F(CollisionPassTest, PlayerOnASlopeGetsTheNormalAdded) {
    GameObject* slope = MakeBody("Slope", SPHERE, {0, 0, 0}, 1, Solid);
    slope->mTag.AddTag("Floor");
    GameObject* player = MakeBody("Player", SPHERE, {0.8f, 0.8f, 0}, 1, Dynamic);
    player->mTag.AddTag("Player");
    BodyOf(player)->mInvMass = 0.0f;
    BodyOf(player)->mVelocity = glm::vec3(0, -1, 0);

    // Zero inverse mass leaves the spheres overlapping, so the pass is held to one iteration to
    // match an expected value that describes a single response.
    mSystem->mIterations = 1;
    Frame();

    const glm::vec3 n = glm::normalize(glm::vec3(0.8f, 0.8f, 0));
    const glm::vec3 v(0, -1, 0);
    // The normal is about (0.707, 0.707, 0) and v·n is -0.707, so the reflection turns (0, -1, 0)
    // into (1, 0, 0). Adding 0.05 of the normal gives about (1.035, 0.035, 0).
    const glm::vec3 expected = v - 2.0f * glm::dot(v, n) * n + 0.05f * n;
    EXPECT_NEAR(expected.x, BodyOf(player)->mVelocity.x, 1e-4f);
    EXPECT_NEAR(expected.y, BodyOf(player)->mVelocity.y, 1e-4f);
}

TEST_F(CollisionPassTest, CoincidentCentresArePushedApartWithoutNaN) {
    MakeBody("Still", SPHERE, {0, 0, 0}, 1, Solid);
    // With equal centres the difference vector is zero, and normalizing it would give NaN, so the
    // push needs a direction of its own.
    GameObject* body = MakeBody("Body", SPHERE, {0, 0, 0}, 1, Dynamic);

    Frame();

    const glm::vec3 p = body->mTransform.mPosition;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The expected direction is up, and the distance is the sum of the two radii, 1 + 1.
    EXPECT_NEAR(2.0f, p.y, 1e-4f);
}
