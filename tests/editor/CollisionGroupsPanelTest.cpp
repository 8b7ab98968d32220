// The "Collision Groups" panel (CollisionSystem::Edit), drawn headless.
#include "InspectorFixture.h"

#include "vexlorengine/physics/CollisionSystem.h"

namespace {

// Remembers how many groups the shared collision system holds at the start, so a test can work
// with indices relative to that count and its additions can be taken off again.
class CollisionGroupsPanelTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        mSystem = CollisionSystem::Instance();
        mGroupsBefore = mSystem->mGroups.size();
    }
    // Groups left behind would shift the counts and indices of later tests. Removing from the end
    // leaves the indices of the earlier groups as they were.
    void TearDown() override {
        while (mSystem->mGroups.size() > mGroupsBefore) mSystem->RemoveGroup(mSystem->mGroups.size() - 1);
        InspectorTest::TearDown();
    }
    void Panel() {
        Frame([this] { mSystem->Edit(); });
    }
    // Matches the order given: (b, a) is not found where (a, b) is stored, so pass the lower index
    // first. Null means there is no such pair.
    const ColPair* Pair(uint64_t a, uint64_t b) const {
        for (const ColPair& pair : mSystem->mPairs)
            if (pair.mGroup1 == a && pair.mGroup2 == b) return &pair;
        return nullptr;
    }

    CollisionSystem* mSystem = nullptr;
    std::size_t mGroupsBefore = 0;
};

TEST_F(CollisionGroupsPanelTest, AddToggleAndDeleteGroups) {
    for (int i = 0; i < 2; ++i) Click({"Add Collision Group"}, [this] { mSystem->Edit(); });
    ASSERT_EQ(mSystem->mGroups.size(), mGroupsBefore + 2) << "an empty name is accepted";
    const uint64_t a = mGroupsBefore;
    const uint64_t b = mGroupsBefore + 1;
    ASSERT_NE(Pair(a, b), nullptr);
    EXPECT_FALSE(Pair(a, b)->mState);

    const std::string nodeA = "##" + std::to_string(a);
    Open({"Collision Table"});
    Open({nodeA});
    // With three groups before the test, a is 3 and b is 4, and the path reads "##3", "4", "".
    Click({nodeA, std::to_string(b), ""}, [this] { mSystem->Edit(); });
    EXPECT_TRUE(Pair(a, b)->mState) << "the pair's check box is labelled with group b's (empty) name";

    Click({nodeA, "Delete"}, [this] { mSystem->Edit(); });
    EXPECT_EQ(mSystem->mGroups.size(), mGroupsBefore + 1);
    EXPECT_NE(Pair(a, a), nullptr) << "the later group moved down into the freed index";
    Panel();
}

}  // namespace
