/*
 * Drives the HUD through the event dispatcher and checks the text, icon, scale or visibility that
 * results. Counters and key icons take their numbers from update events, while the health bar
 * reads the vehicle's health on each Update. Block events hide the HUD and later bring it back,
 * which must restore each element's own scale and must not reveal key slots the level does not
 * use. Elements hang under the shared parent mHud, where a block reaches them.
 */
#include "ProgressFixture.h"

#include "game/levels/CollectiblesHUD.h"
#include "game/levels/DurvoHUD.h"
#include "game/levels/KeysHeldHUD.h"
#include "game/levels/ObjectivesHUD.h"
#include "game/levels/TurretCount.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/Text.h"

#include <cmath>
#include <vector>

class DurvoHUDTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        mHud = Make("HUD");
    }

    GameObject* mHud = nullptr;
};

TEST_F(DurvoHUDTest, CountersShowCountOverTotal) {
    auto* collectibles = Attach<CollectiblesHUD>(Make("Screws", mHud));
    auto* turrets = Attach<TurretCount>(Make("Turrets", mHud));
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    dispatcher->Trigger(CollectiblesHUDUpdate(0, 0));
    EXPECT_EQ(collectibles->mText->lEnglish, "0/0");
    // The event takes the total first and the count second, but the text shows count over total:
    // (10, 3) reads "3/10".
    dispatcher->Trigger(CollectiblesHUDUpdate(10, 3));
    EXPECT_EQ(collectibles->mText->lEnglish, "3/10");
    // The turret event carries no number, so each one adds one. Five of them against a total of 4
    // show that the count is not capped.
    for (int i = 0; i < 5; ++i) dispatcher->Trigger(TurretHUDUpdate());
    EXPECT_EQ(turrets->mText->lEnglish, "5/4");
}

TEST_F(DurvoHUDTest, KeyIconsLightFromTheirPositionAndStayLit) {
    struct Case {
        int mPos;
        int mCount;
        bool mLit;
    };
    // An icon lights once the count reaches its position: position 2 stays dark at count 1 and
    // lights at 2. Position 0 is lit from the start, and a count of 5, above the total of 3, still
    // lights position 3.
    const Case cases[] = {{0, 0, true}, {2, 1, false}, {2, 2, true}, {3, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mPos);
        auto* icon = Attach<ObjectivesHUD>(Make("Key", mHud), [&c](ObjectivesHUD& h) { h.mPos = c.mPos; });
        // Lighting an icon clears this flag, so it is set first to make the change visible.
        icon->mIcon->mMaterialFromLoad = true;
        EventDispatcher::Instance()->Trigger(ObjectivesHUDUpdate(3, c.mCount));
        EXPECT_EQ(icon->mIcon->mMaterialFromLoad, !c.mLit);
        // Removes the icon before the next case, so it no longer reacts to later events.
        icon->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(DurvoHUDTest, OnlyTheLevelsOwnKeySlotsShowAndCinematicsKeepTheRestHidden) {
    std::vector<ObjectivesHUD*> icons;
    for (int pos = 1; pos <= 3; ++pos) {
        GameObject* key = Make("KeyIcon", mHud, glm::vec3(5.0f + pos, 4.0f, 0.0f), glm::vec3(0.9f));
        icons.push_back(Attach<ObjectivesHUD>(key, [pos](ObjectivesHUD& h) { h.mPos = pos; }));
    }
    auto* cinematics = Attach<DurvoHUD>(mHud, [](DurvoHUD& h) { h.mHealthHUDType = 2; });
    Attach<Camera>(mHud);
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    const struct {
        int mTotal;
        int mShown;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {3, 3}};
    // The same icons go through the totals in turn, so the order matters. The step from 0 back to
    // 3 proves that hidden slots recover their 0.9 scale.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTotal);
        dispatcher->Trigger(ObjectivesHUDUpdate(c.mTotal, 0));
        // A block and unblock follow each update, because an unblock that simply restored scales
        // would bring unused slots back.
        dispatcher->Trigger(DurvoBlockEvent(true));
        dispatcher->Trigger(DurvoBlockEvent(false));
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 scale = icons[i]->mOwner->mTransform.mScale;
            // Positions count from 1 and i from 0. With a total of 2, slots 1 and 2 keep scale 0.9
            // and slot 3 has scale 0.
            EXPECT_EQ(scale, glm::vec3(i < c.mShown ? 0.9f : 0.0f)) << "slot " << i + 1;
        }
    }
    (void)cinematics;
}

TEST_F(DurvoHUDTest, TheOverworldCountsTheKeysHeld) {
    GlobalSettings* settings = GlobalSettings::Instance();
    settings->mCollectedKeys = 4;
    auto* held = Attach<KeysHeldHUD>(Make("KeysHeldText", mHud));
    // Awake fills the text from mCollectedKeys straight away, before any event arrives.
    held->Awake();
    EXPECT_EQ(held->mText->lEnglish, "Keys: 4");
    settings->mCollectedKeys = 0;
    EventDispatcher::Instance()->Trigger(ObjectivesHUDUpdate(0, 0));
    EXPECT_EQ(held->mText->lEnglish, "Keys: 0");
}

TEST_F(DurvoHUDTest, TheHealthBarShrinksWithItsLeftEndFixedAndGrowsBack) {
    BuildDurvo();
    mHealth->Initialize();
    GameObject* bar = Make("HealthBar", mHud, glm::vec3(10.0f, 0.0f, 0.0f), glm::vec3(4.0f, 1.0f, 1.0f));
    auto* hud = Attach<DurvoHUD>(bar, [](DurvoHUD& h) { h.mTimeAnimationBleeding = 0.5f; });
    hud->Awake();
    mHealth->mHealth = 50.0f;
    // Forty updates give the half-second animation time to finish.
    for (int i = 0; i < 40; ++i) hud->Update();
    EXPECT_NEAR(bar->mTransform.mScale.x, 2.0f, 1e-4f);
    // The bar scales about its centre, so the centre must move for the left end to stay put. At
    // first the end is at 10 - 4 / 2 = 8. At half health the width is 2 and the centre 9, and 9 -
    // 2 / 2 is 8 again.
    EXPECT_NEAR(bar->mTransform.mPosition.x - bar->mTransform.mScale.x / 2.0f, 8.0f, 1e-4f);
    mHealth->mHealth = 100.0f;
    for (int i = 0; i < 40; ++i) hud->Update();
    EXPECT_NEAR(bar->mTransform.mScale.x, 4.0f, 1e-4f);
    EXPECT_NEAR(bar->mTransform.mPosition.x, 10.0f, 1e-4f);
}

TEST_F(DurvoHUDTest, AZeroBleedingTimeSnapsInsteadOfBreakingTheBar) {
    BuildDurvo();
    mHealth->Initialize();
    GameObject* bar = Make("HealthBar", mHud, glm::vec3(0.0f), glm::vec3(4.0f, 1.0f, 1.0f));
    // mTimeAnimationBleeding is left at its default, unlike in the test above.
    auto* hud = Attach<DurvoHUD>(bar);
    hud->Awake();
    mHealth->mHealth = 25.0f;
    hud->Update();
    hud->Update();
    // A quarter of the health leaves a quarter of the width: 4 * 0.25 = 1.
    EXPECT_NEAR(bar->mTransform.mScale.x, 1.0f, 1e-4f);
    // Dividing by a zero duration can give NaN, which would spread from the animation into the
    // bar's position.
    EXPECT_FALSE(std::isnan(bar->mTransform.mPosition.x));
}

TEST_F(DurvoHUDTest, ABlockHidesTheHudButNotTheBlackBars) {
    GameObject* camera = Make("HUDCamera", mHud);
    Attach<Camera>(camera);
    auto* hud = Attach<DurvoHUD>(camera, [](DurvoHUD& h) { h.mHealthHUDType = DurvoHUD::CameraType; });
    hud->Awake();
    // The icon, bars and label are made after Awake, so a block has to find them when it happens
    // rather than from a list built at Awake.
    auto* icon = Attach<ModelRenderer>(Make("Icon", mHud));
    GameObject* bars = Make("Bars", mHud);
    bars->mTag.AddTag("BlackBars");
    auto* barModel = Attach<ModelRenderer>(bars);
    auto* text = Attach<Text>(Make("Label", mHud));
    text->mScale = 0.7f;

    EventDispatcher* dispatcher = EventDispatcher::Instance();
    dispatcher->Trigger(DurvoBlockEvent(true));
    EXPECT_FALSE(icon->mVisible);
    EXPECT_TRUE(barModel->mVisible);
    // Models are hidden by their visible flag but texts by a zero scale, so the old scale must be
    // remembered for the unblock.
    EXPECT_FLOAT_EQ(text->mScale, 0.0f);
    dispatcher->Trigger(DurvoBlockEvent(false));
    EXPECT_TRUE(icon->mVisible);
    EXPECT_FLOAT_EQ(text->mScale, 0.7f);
}

// Blocks and unblocks in any order never lose a HUD text: an unblock shows
// every text again with its own scale.
TEST_F(DurvoHUDTest, EveryUnblockShowsTheHudTextsAgainWithTheirOwnScales) {
    GameObject* camera = Make("HUDCamera", mHud);
    Attach<Camera>(camera);
    auto* hud = Attach<DurvoHUD>(camera, [](DurvoHUD& h) { h.mHealthHUDType = DurvoHUD::CameraType; });
    hud->Awake();
    auto* screws = Attach<Text>(Make("Screws", mHud));
    screws->mScale = 0.7f;
    auto* turrets = Attach<Text>(Make("Turrets", mHud));
    turrets->mScale = 0.4f;
    // Each sequence ends with an unblock and starts from the state the previous one left. Two
    // blocks in a row are the hard case: the second sees a scale of 0, and saving that would lose
    // the 0.7. Others unblock when nothing is blocked.
    const std::vector<std::vector<bool>> sequences = {
        {false, true, false}, {true, true, false}, {false, false, true, true, false}, {true, false, false}};
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    for (const auto& sequence : sequences) {
        for (bool block : sequence) dispatcher->Trigger(DurvoBlockEvent(block));
        // The two texts have different scales, so a single shared saved value would fail one of
        // these checks.
        EXPECT_FLOAT_EQ(screws->mScale, 0.7f);
        EXPECT_FLOAT_EQ(turrets->mScale, 0.4f);
    }
}
