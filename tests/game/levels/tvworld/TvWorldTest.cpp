/*
 * Checks the switch between the normal world and the TV world, and the level objects that react to
 * it. A portal contact with the action pressed reaches the TubeTVLevelManager on the vehicle,
 * which changes the screen effect and sends ChangeTVWorldEvent; world objects, regions and the
 * ball spawner are then tested by triggering that event directly. Regions send the same event
 * again when the vehicle crosses their border, so several tests repeat it and expect no change.
 * Hiding has to be undone without losing what an object had hidden or disabled by itself. The
 * event dispatcher, input and post-processing are shared singletons, which is why the tests set
 * and reset their state.
 */
#include "game/actors/EventRecorder.h"
#include "game/actors/VehicleFixture.h"
#include "game/levels/tvworld/BasketBallSpawner.h"
#include "game/levels/tvworld/Firework.h"
#include "game/levels/tvworld/PortalMarker.h"
#include "game/levels/tvworld/SingleWorldObject.h"
#include "game/levels/tvworld/TVPortal.h"
#include "game/levels/tvworld/TubeTVLevelManager.h"
#include "game/levels/tvworld/UpdateOptimizer.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/graphics/PostProcessing.h"

#include <SDL2/SDL.h>
#include <cmath>

namespace {

// Each test starts in the normal world with a floor, a vehicle that carries the TV manager, and no
// screen effect. The renderable hook and the effect live outside the fixture, so their old values
// are kept here and put back at the end.
class TvWorldTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MakeFloor();
        BuildDurvo();
        // Hiding and showing subtrees goes through the renderer's hook, as the game installs it.
        mSavedHook = ObjectModelHooks::Get().setRenderableVisible;
        ObjectModelHooks::Get().setRenderableVisible = [](Component* renderable, bool visible) {
            // The hook receives a plain Component, so the cast finds out whether it can be drawn;
            // one that cannot is left alone.
            if (auto* drawn = dynamic_cast<IRenderable*>(renderable)) drawn->mVisible = visible;
        };
        // The manager sits on the vehicle because a portal acts through the vehicle that touches
        // it. One test removes it to check that case.
        mTv = Attach<TubeTVLevelManager>(mDurvo);
        mSavedEffect = PostProcessing::Instance()->mActualEffect;
        PostProcessing::Instance()->mActualEffect = NoEffect;
    }
    void TearDown() override {
        PostProcessing::Instance()->mActualEffect = mSavedEffect;
        ObjectModelHooks::Get().setRenderableVisible = mSavedHook;
        VehicleTest::TearDown();
        // Done after the base teardown, so no entry for a tag added in a test, such as NoActivate,
        // stays in the index.
        mManager->mTagIndex.clear();
    }

    // The portal is not awoken, and the tests call its collision methods themselves, so the size
    // of the box does not decide when a contact happens.
    TVPortal* MakePortal() {
        GameObject* portal = Make("TVPortal", nullptr, glm::vec3(0.0f, 1.0f, 0.0f));
        AddBox(portal, 10, glm::vec3(4.0f));
        return Attach<TVPortal>(portal);
    }

    // One frame of contact with the E key pressed (or not).
    static void Stay(TVPortal* portal, Collider* other, bool action) {
        InputManager::Instance()->GetKey(SDLK_e) = action ? Pressed : Up;
        portal->OnCollisionStay(other);
        // The key is released again, so that a press lasts for this one contact and cannot count
        // in the next.
        InputManager::Instance()->GetKey(SDLK_e) = Up;
    }

    // The world flag is set while the component is attached, so it is in place when Awake runs.
    // Awake is left to the test, which can first add children and then call AwakeAll on the whole
    // tree.
    GameObject* MakeWorldObject(const std::string& name, bool tvWorld, SingleWorldObject** out = nullptr) {
        GameObject* object = Make(name, nullptr, glm::vec3(10.0f, 1.0f, 0.0f));
        Attach<ModelRenderer>(object);
        AddBox(object, 11, glm::vec3(1.0f));
        auto* world = Attach<SingleWorldObject>(object, [tvWorld](SingleWorldObject& w) { w.mInTVWorld = tvWorld; });
        if (out) *out = world;
        return object;
    }

    // Reads the flag of the object's own model, not whether the object is active. The object must
    // have a ModelRenderer, as the result of GetComponent is used unchecked.
    static bool Shown(const GameObject* object) { return object->GetComponent<ModelRenderer>()->mVisible; }

    TubeTVLevelManager* mTv = nullptr;
    int mSavedEffect = NoEffect;
    decltype(ObjectModelHooks::Get().setRenderableVisible) mSavedHook;
};

}  // namespace

// StepEffect changes the type, the line and the speed in place and returns true when the fade out
// has ended, which is the moment the TV world can be left.
TEST(TubeTVEffectTest, TheFourScreenStatesMoveTheLineAtTheirRates) {
    struct Case {
        int mType;
        float mLine;
        float mSpeed;
        float mDt;
        int mTypeAfter;
        float mLineAfter;
        float mSpeedAfter;
        bool mEnded;
    };
    // In 0.1 s the fade in adds 0.2 and the fade out takes away 0.4, so they run at 2 and 4 per
    // second whatever the speed is. The flicker adds speed times time, and its speed changes sign
    // beyond either end: 1.15 goes to 1.25 and turns to -0.1. The line is not clamped, so a
    // finished fade in stands at 1.1. That fade turns into the flicker, while a finished fade out
    // keeps its type.
    const Case cases[] = {
        {TubeTVLevelManager::kFadingIn, 0.0f, 0.1f, 0.1f, 2, 0.2f, 0.1f, false},
        {TubeTVLevelManager::kFadingIn, 0.9f, 0.1f, 0.1f, 0, 1.1f, 0.1f, false},
        {TubeTVLevelManager::kFadingOut, 1.0f, 0.1f, 0.1f, 3, 0.6f, 0.1f, false},
        {TubeTVLevelManager::kFadingOut, 0.3f, 0.1f, 0.1f, 3, -0.1f, 0.1f, true},
        {TubeTVLevelManager::kFlicker, 0.5f, 0.1f, 1.0f, 0, 0.6f, 0.1f, false},
        {TubeTVLevelManager::kFlicker, 1.15f, 0.1f, 1.0f, 0, 1.25f, -0.1f, false},
        {TubeTVLevelManager::kFlicker, -0.15f, -0.1f, 1.0f, 0, -0.25f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.mType << " line " << c.mLine);
        int type = c.mType;
        float line = c.mLine;
        float speed = c.mSpeed;
        EXPECT_EQ(TubeTVLevelManager::StepEffect(type, line, speed, c.mDt), c.mEnded);
        EXPECT_EQ(type, c.mTypeAfter);
        // The line is the result of float additions and gets a small tolerance; the speed only
        // ever keeps its size or flips its sign.
        EXPECT_NEAR(line, c.mLineAfter, 1e-5f);
        EXPECT_FLOAT_EQ(speed, c.mSpeedAfter);
    }
}

// The direction alone decides the result: entering gives type 2 with the line at 0, leaving gives
// type 3 with the line at 1. Where the line stood before is dropped, so a fade that is interrupted
// at 0.4 jumps to the start of the other one.
TEST(TubeTVEffectTest, TheActionDuringAFadeStartsTheOtherFadeFromItsEnd) {
    struct Case {
        int mType;
        float mLine;
        bool mEntering;
        int mTypeAfter;
        float mLineAfter;
    };
    const Case cases[] = {
        {TubeTVLevelManager::kFlicker, 1.15f, false, 3, 1.0f},   // inside: the fade out starts at 1
        {0, 0.3f, true, 2, 0.0f},                                // outside: the fade in starts at 0
        {TubeTVLevelManager::kFadingIn, 0.4f, false, 3, 1.0f},   // a fade in half done: out from 1
        {TubeTVLevelManager::kFadingOut, 0.7f, true, 2, 0.0f},   // a fade out half done: in from 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.mType << " line " << c.mLine);
        int type = c.mType;
        float line = c.mLine;
        TubeTVLevelManager::StartFade(type, line, c.mEntering);
        EXPECT_EQ(type, c.mTypeAfter);
        EXPECT_FLOAT_EQ(line, c.mLineAfter);
    }
}

TEST_F(TvWorldTest, TheActionInAPortalTogglesTheWorldAndHidesThePrompt) {
    TVPortal* portal = MakePortal();
    EventRecorder<CollidingPortalEvent> colliding;
    EventRecorder<ChangeTVWorldEvent> world;
    // Switched off first, so that finding it enabled after the action proves that entering the TV
    // world turned it on.
    mTv->mEnabled = false;
    // Contact without the key only asks for the prompt and leaves the world as it is.
    Stay(portal, mCollider, false);
    EXPECT_EQ(colliding.mCount, 1);
    EXPECT_TRUE(colliding.mLast.mInside);
    EXPECT_EQ(world.mCount, 0);

    Stay(portal, mCollider, true);
    EXPECT_FALSE(colliding.mLast.mInside) << "the prompt hides on the action";
    EXPECT_TRUE(mTv->mInTVWorld);
    ASSERT_EQ(world.mCount, 1);
    EXPECT_TRUE(world.mLast.mInTVWorld);
    EXPECT_EQ(PostProcessing::Instance()->mActualEffect, TubeTVEffect);
    EXPECT_TRUE(mTv->mEnabled);

    // Without the effect no fade can end the TV world: leaving ends it at once.
    ASSERT_EQ(mTv->mEffect, nullptr);
    // The same action as before, now with the manager in the TV world, so it leaves instead of
    // entering.
    Stay(portal, mCollider, true);
    EXPECT_FALSE(mTv->mInTVWorld);
    ASSERT_EQ(world.mCount, 2) << "the normal world never comes back";
    EXPECT_FALSE(world.mLast.mInTVWorld);
    EXPECT_EQ(PostProcessing::Instance()->mActualEffect, NoEffect);
    EXPECT_FALSE(mTv->mEnabled);

    // The prompt is already hidden by the action. Leaving the portal still sends one more event,
    // so the count is taken relative to this point.
    const int before = colliding.mCount;
    portal->OnCollisionExit(mCollider);
    EXPECT_EQ(colliding.mCount, before + 1);
    EXPECT_FALSE(colliding.mLast.mInside);
}

TEST_F(TvWorldTest, OnlyThePlayerActsAndAVehicleWithoutTheManagerOnlyHidesThePrompt) {
    TVPortal* portal = MakePortal();
    EventRecorder<ChangeTVWorldEvent> world;
    EventRecorder<CollidingPortalEvent> colliding;
    Collider* crate = AddBox(Make("Crate"), 11, glm::vec3(1.0f));
    // The action is held down during the crate's contact, so it is the collider that keeps the
    // world from changing, not a missing key press.
    Stay(portal, crate, true);
    EXPECT_TRUE(colliding.mLast.mInside) << "any contact shows the prompt";
    portal->OnCollisionExit(crate);
    EXPECT_TRUE(colliding.mLast.mInside) << "only the player's leaving hides it";
    EXPECT_FALSE(mTv->mInTVWorld);

    // From here on mTv must not be used, as its component has been taken off the vehicle.
    mDurvo->RemoveComponent<TubeTVLevelManager>();
    // The press is still handled as far as the prompt goes: it hides, but no event is sent and the
    // effect stays as it was.
    Stay(portal, mCollider, true);
    EXPECT_FALSE(colliding.mLast.mInside);
    EXPECT_EQ(world.mCount, 0);
    EXPECT_EQ(PostProcessing::Instance()->mActualEffect, NoEffect);
}

TEST_F(TvWorldTest, EachWorldsObjectsShowOnlyInTheirWorld) {
    GameObject* tv = MakeWorldObject("TvThing", true);
    // The child has no world component of its own, so its model can only follow the world through
    // its parent.
    GameObject* tvChild = Make("TvChild", tv);
    Attach<ModelRenderer>(tvChild);
    GameObject* normal = MakeWorldObject("NormalThing", false);
    // Awake alone has to sort the objects: no event has been sent yet, and the TV object must
    // already be hidden.
    mManager->AwakeAll();
    EXPECT_FALSE(tv->mActive);
    EXPECT_FALSE(Shown(tv));
    EXPECT_FALSE(Shown(tvChild));
    EXPECT_FALSE(tv->GetComponent<Collider>()->mEnabled);
    EXPECT_TRUE(normal->mActive);
    EXPECT_TRUE(Shown(normal));

    // Triggered straight on the dispatcher, without a portal or the manager, so only the reaction
    // of the objects is tested.
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));
    EXPECT_TRUE(tv->mActive);
    EXPECT_TRUE(Shown(tv));
    EXPECT_TRUE(Shown(tvChild));
    EXPECT_TRUE(tv->GetComponent<Collider>()->mEnabled);
    EXPECT_FALSE(normal->mActive);
    EXPECT_FALSE(Shown(normal));

    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
    EXPECT_FALSE(tv->mActive);
    EXPECT_TRUE(normal->mActive);
    EXPECT_TRUE(Shown(normal));
}

// An object has to remember the state of its subtree when its world is left and put back exactly
// that. Simply enabling everything on return would bring the taken screw back and start the
// firework.
TEST_F(TvWorldTest, AWorldSwitchGivesBackEachObjectsOwnStateInsteadOfWakingEverything) {
    GameObject* normal = MakeWorldObject("Shelf", false);
    GameObject* taken = Make("TakenScrew", normal);
    auto* takenModel = Attach<ModelRenderer>(taken);
    Collider* takenCollider = AddBox(taken, 9, glm::vec3(1.0f));
    GameObject* idle = Make("IdleProp", normal);
    auto* firework = Attach<Firework>(idle);
    mManager->AwakeAll();
    // Taken: its collider is off and its model hidden; the prop sleeps until touched.
    takenCollider->mEnabled = false;
    takenModel->mVisible = false;
    // The later check that the prop is idle would mean little if it had not been idle at the
    // start.
    ASSERT_FALSE(firework->mEnabled);

    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));
    EXPECT_FALSE(normal->mActive);
    // The repeated event must not store the state a second time: by now everything is hidden, and
    // that would be given back as the object's own state.
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));  // a region sending the state again
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
    EXPECT_TRUE(normal->mActive);
    EXPECT_TRUE(Shown(normal));
    EXPECT_TRUE(normal->GetComponent<Collider>()->mEnabled);
    EXPECT_FALSE(takenCollider->mEnabled) << "a taken screw stays taken";
    EXPECT_FALSE(takenModel->mVisible);
    EXPECT_FALSE(firework->mEnabled) << "an idle prop stays idle";
}

// The ranges hold x in their first part and z in their second; height plays no role, so a vehicle
// at y = 50 still counts as inside. A position exactly on a border is outside: x = -10 fails while
// x = 9.99 passes.
TEST_F(TvWorldTest, ARegionHidesItsObjectsWhileTheVehicleIsOutsideItsBorderIncluded) {
    GameObject* region = Make("Region");
    auto* optimizer = Attach<UpdateOptimizer>(region, [](UpdateOptimizer& u) {
        u.mMinRange = glm::vec2(-10.0f, -20.0f);
        u.mMaxRange = glm::vec2(10.0f, 20.0f);
    });
    struct Case {
        glm::vec3 mPosition;
        bool mInside;
    };
    const Case cases[] = {{{0.0f, 0.0f, 0.0f}, true},    {{-10.0f, 0.0f, 0.0f}, false}, {{10.0f, 5.0f, 5.0f}, false},
                          {{0.0f, 0.0f, 20.0f}, false}, {{9.99f, 50.0f, -19.9f}, true}, {{30.0f, 0.0f, 0.0f}, false}};
    for (const Case& c : cases) EXPECT_EQ(optimizer->Inside(c.mPosition), c.mInside) << c.mPosition.x;

    SingleWorldObject* world = nullptr;
    GameObject* normal = MakeWorldObject("NormalLamp", false, &world);
    // Called on the region with the lamp as its argument: the checks below count on the lamp being
    // hidden along with the region.
    region->SetParent(normal);
    GameObject* plain = Make("PlainBox", region);
    Attach<ModelRenderer>(plain);
    region->SetParent(plain);
    mManager->AwakeAll();
    EventRecorder<ChangeTVWorldEvent> resent;
    // The vehicle is inside the region, yet the first update has no earlier state to compare with
    // and sends the event anyway.
    optimizer->Update();
    EXPECT_EQ(resent.mCount, 1) << "the first update applies the state";
    EXPECT_TRUE(Shown(plain));
    // x = 50 is beyond the border at 10. The region only notices on its next Update, so each move
    // is followed by one.
    mDurvo->mTransform.SetWorldPosition(glm::vec3(50.0f, 0.0f, 0.0f));
    optimizer->Update();
    EXPECT_FALSE(Shown(plain)) << "outside: the region hides";
    EXPECT_EQ(resent.mCount, 2);
    EXPECT_FALSE(resent.mLast.mInTVWorld);
    EXPECT_FALSE(Shown(normal)) << "the region's object of the current world is hidden with the region";
    // The vehicle is still outside. The event goes out only when the answer changes, not on each
    // frame.
    optimizer->Update();
    EXPECT_EQ(resent.mCount, 2) << "nothing changed";
    mDurvo->mTransform.SetWorldPosition(glm::vec3(0.0f));
    optimizer->Update();
    EXPECT_TRUE(Shown(plain));
    EXPECT_TRUE(Shown(normal));
    EXPECT_EQ(resent.mCount, 3);
}

// A taken key (its model hidden by the game, its collider on) is outside
// every region; each region the vehicle crosses sends the world state again.
TEST_F(TvWorldTest, ATakenKeyStaysTakenWhenRegionsSendTheWorldStateAgain) {
    GameObject* key = MakeWorldObject("RoomKey", false);
    GameObject* tvKey = MakeWorldObject("TvKey", true);
    mManager->AwakeAll();
    // Hides the model directly, as the game does, behind the back of the world component, which
    // has to accept this as the key's own state.
    key->GetComponent<ModelRenderer>()->mVisible = false;
    // The normal world is already on, so these events bring no change and must not show the model
    // again.
    for (int crossing = 0; crossing < 3; ++crossing) EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
    EXPECT_FALSE(Shown(key)) << "the taken key came back";
    EXPECT_FALSE(Shown(tvKey));

    // The same in the TV world, and after a round trip through both worlds.
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));
    EXPECT_TRUE(Shown(tvKey));
    tvKey->GetComponent<ModelRenderer>()->mVisible = false;
    for (int crossing = 0; crossing < 3; ++crossing) EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));
    EXPECT_FALSE(Shown(tvKey));
    // The key was hidden when its world was left, so it returns active but still without its
    // model.
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
    EXPECT_FALSE(Shown(key));
    EXPECT_TRUE(key->mActive);
}

// The two kinds of hiding meet: a region far from the vehicle and a world
// left. Each model comes back, once neither hides it, as it was of its own.
TEST_F(TvWorldTest, ARegionAndAWorldSwitchGiveBackEachModelAsItWas) {
    GameObject* region = Make("Region");
    auto* optimizer = Attach<UpdateOptimizer>(region, [](UpdateOptimizer& u) {
        u.mMinRange = glm::vec2(-10.0f, -20.0f);
        u.mMaxRange = glm::vec2(10.0f, 20.0f);
    });
    GameObject* sofa = MakeWorldObject("Sofa", false);
    GameObject* pillar = MakeWorldObject("Pillar", true);
    GameObject* rug = Make("Rug", region);
    Attach<ModelRenderer>(rug);
    GameObject* stain = Make("Stain", region);
    // Hidden before the region awakens, so the region meets a model that it did not hide itself.
    Attach<ModelRenderer>(stain)->mVisible = false;  // hidden by the level's own logic
    region->SetParent(sofa);
    region->SetParent(pillar);
    mManager->AwakeAll();
    // A first update with the vehicle inside, so that the steps below start from a region that has
    // settled.
    optimizer->Update();
    // Moves the vehicle out of or back into the region and lets the region see it at once.
    auto leaveRegion = [&](bool out) {
        mDurvo->mTransform.SetWorldPosition(glm::vec3(out ? 50.0f : 0.0f, 0.0f, 0.0f));
        optimizer->Update();
    };
    // The manager's flag and the event are changed together, as a portal action leaves them. With
    // the event alone the manager would still name the old world.
    auto switchWorld = [&](bool tv) {
        mTv->mInTVWorld = tv;
        EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(tv));
    };

    leaveRegion(true);
    EXPECT_FALSE(Shown(rug));
    EXPECT_FALSE(Shown(sofa));
    switchWorld(true);  // in the TV world while the region is hidden
    EXPECT_FALSE(Shown(sofa));
    EXPECT_FALSE(Shown(pillar)) << "the region is still far";
    // Lifts only the region's hiding. The TV world is still on, so the pillar shows and the sofa
    // has to wait for the switch below.
    leaveRegion(false);
    EXPECT_TRUE(Shown(rug));
    EXPECT_FALSE(Shown(stain)) << "the region gave back more than it hid";
    EXPECT_TRUE(Shown(pillar));
    EXPECT_FALSE(Shown(sofa)) << "the other world's object showed";
    switchWorld(false);
    EXPECT_TRUE(Shown(sofa));
    EXPECT_FALSE(Shown(pillar));
    EXPECT_FALSE(Shown(stain));
}

// A child tagged "NoActivate" keeps its own activation, but its model
// belongs to its world like the rest of the subtree.
TEST_F(TvWorldTest, ANoActivateChildShowsAgainAfterARoundTrip) {
    GameObject* lamp = MakeWorldObject("Lamp", false);
    GameObject* glow = Make("Glow", lamp);
    glow->mTag.AddTag("NoActivate");
    Attach<ModelRenderer>(glow);
    mManager->AwakeAll();
    // The second trip starts from what the first one gave back, so a child whose hidden state was
    // stored by mistake is caught as well.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));
        EXPECT_FALSE(Shown(glow));
        EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
        EXPECT_TRUE(Shown(glow)) << "the child stays hidden";
        EXPECT_TRUE(Shown(lamp));
    }
}

TEST_F(TvWorldTest, ARegionWithoutTheVehicleIsLeftAsItIs) {
    // The region looks for the vehicle by name, so renaming it is enough to make it missing. This
    // has to happen before AwakeAll, where the message is printed.
    mDurvo->mName = "NotDurvo";
    GameObject* region = Make("Region");
    auto* optimizer = Attach<UpdateOptimizer>(region, [](UpdateOptimizer& u) {
        u.mMinRange = glm::vec2(-10.0f, -20.0f);
        u.mMaxRange = glm::vec2(10.0f, 20.0f);
    });
    GameObject* rug = Make("Rug", region);
    Attach<ModelRenderer>(rug);
    testing::internal::CaptureStdout();
    mManager->AwakeAll();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("found no Durvo"), std::string::npos) << out;
    EventRecorder<ChangeTVWorldEvent> resent;
    // Not even the first update sends an event here, unlike in a region that has found the
    // vehicle.
    for (int i = 0; i < 3; ++i) optimizer->Update();
    EXPECT_TRUE(Shown(rug)) << "the region hid itself";
    EXPECT_EQ(resent.mCount, 0);
}

TEST_F(TvWorldTest, AFireworkRisesBurstsRestsAndStartsAgainOnceTouched) {
    GameObject* rocket = Make("Rocket", nullptr, glm::vec3(5.0f, 2.0f, 0.0f));
    auto* model = Attach<ModelRenderer>(rocket);
    GameObject* sparksObject = Make("Particles", rocket);
    auto* sparks = Attach<ParticleSystem>(sparksObject, [](ParticleSystem& p) { p.mNumberParticlesTotal = 10; });
    auto* firework = Attach<Firework>(rocket);
    firework->Awake();
    // The test calls Update itself, so it has to respect mEnabled: a firework that has not been
    // touched is disabled and must not move.
    for (int i = 0; i < 30; ++i) firework->mEnabled ? firework->Update() : void();
    EXPECT_FLOAT_EQ(rocket->mTransform.mPosition.y, 2.0f) << "still until touched";
    // A crate does not start it; only the contact with the vehicle below does.
    firework->OnCollisionEnter(AddBox(Make("Crate"), 11, glm::vec3(1.0f)));
    EXPECT_FALSE(firework->mEnabled);
    firework->OnCollisionEnter(mCollider);
    ASSERT_TRUE(firework->mEnabled);

    float highest = 0.0f;
    int frames = 0;
    // The limit of 200 frames ends the loop even if the rocket never bursts.
    while (firework->mRising && frames < 200) {
        firework->Update();
        highest = std::max(highest, rocket->mTransform.mPosition.y);
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 1.5f, 2.0f * kDt);
    // From y = 2 it climbs 150 units in 1.5 s. The highest point is tracked during the flight,
    // because the position is put back later.
    EXPECT_NEAR(highest, 152.0f, 0.5f);
    EXPECT_FALSE(model->mVisible);
    EXPECT_TRUE(sparks->GetLiveList().empty());
    frames = 0;
    // The rest lasts about 1.2 s and ends with mRising set again, so the next rise needs no new
    // touch.
    while (!firework->mRising && frames < 200) {
        firework->Update();
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 1.2f, 2.0f * kDt);
    EXPECT_TRUE(model->mVisible);
    EXPECT_FLOAT_EQ(rocket->mTransform.mPosition.y, 2.0f) << "back where it stood";
    EXPECT_FLOAT_EQ(rocket->mTransform.mPosition.x, 5.0f);

    // Without its sparks it only hides its model.
    sparksObject->mAlive = false;
    mManager->Refresh();
    while (firework->mRising) firework->Update();
    EXPECT_FALSE(model->mVisible);
}

// The ball is made before the spawner awakens, because Awake is where the spawner looks for it.
// After an activation, leaving the TV world brings the ball back, while entering it leaves the
// ball where it is.
TEST_F(TvWorldTest, TheSpawnerPutsTheBallBackWhenActivatedAndOnLeavingTheTvWorld) {
    GameObject* ball = Make("BasketBall", nullptr, glm::vec3(30.0f, 1.0f, 30.0f));
    auto* body = Attach<RigidBody>(ball, [](RigidBody& b) { b.mState = Dynamic; });
    GameObject* spot = Make("BallSpawner", nullptr, glm::vec3(3.0f, 4.0f, 5.0f));
    auto* spawner = Attach<BasketBallSpawner>(spot);
    spawner->Awake();
    // Given a speed so that the check after Activate shows it being cleared. A ball that was only
    // moved would fly off from the spawn point.
    body->mVelocity = glm::vec3(1.0f, 2.0f, 3.0f);
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
    EXPECT_EQ(ball->mTransform.mWorldPosition, glm::vec3(30.0f, 1.0f, 30.0f)) << "not before an activation";
    spawner->Activate();
    EXPECT_EQ(ball->mTransform.mWorldPosition, glm::vec3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(body->mVelocity, glm::vec3(0.0f));
    ball->mTransform.SetWorldPosition(glm::vec3(-8.0f, 0.0f, 0.0f));
    // The force is cleared as well, or it would push the ball away in the next physics step.
    body->mForce = glm::vec3(5.0f);
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(true));
    EXPECT_EQ(ball->mTransform.mWorldPosition, glm::vec3(-8.0f, 0.0f, 0.0f));
    EventDispatcher::Instance()->Trigger(ChangeTVWorldEvent(false));
    EXPECT_EQ(ball->mTransform.mWorldPosition, glm::vec3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(body->mForce, glm::vec3(0.0f));

    ball->mAlive = false;
    mManager->Refresh();
    testing::internal::CaptureStdout();
    // Awake looks for the ball again, now that it is gone, and the message names what is missing.
    spawner->Awake();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("BasketBall"), std::string::npos);
    spawner->Activate();  // nothing to put back, and no crash
}

TEST_F(TvWorldTest, ThePromptShowsInThePortalFacesTheCameraAndFollowsTheController) {
    GameObject* marker = Make("Prompt", nullptr, glm::vec3(0.0f, 3.0f, 0.0f));
    auto* model = Attach<ModelRenderer>(marker);
    auto* prompt = Attach<PortalMarker>(marker);
    // From the marker the camera lies 10 along x and 5 up. With the height dropped the direction
    // is (1, 0, 0), which is the forward vector expected below.
    mCameraObject->mTransform.SetWorldPosition(glm::vec3(10.0f, 8.0f, 0.0f));
    prompt->Awake();
    EXPECT_FALSE(prompt->mEnabled);
    EXPECT_FALSE(model->mVisible);
    EXPECT_EQ(model->mModelName, "PortalMarkerE");
    // The prompt disables itself in Awake, so it is this event, not Update, that has to wake it.
    EventDispatcher::Instance()->Trigger(CollidingPortalEvent(true));
    EXPECT_TRUE(prompt->mEnabled);
    EXPECT_TRUE(model->mVisible);
    prompt->Update();
    EXPECT_NEAR(glm::distance(marker->mTransform.mForward, glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f)
        << "turned about the vertical only";
    // Not a real controller, only a pointer that is not null. It must never be dereferenced, and
    // it is set back to null further down.
    InputManager::Instance()->mController = reinterpret_cast<SDL_GameController*>(0x1);
    prompt->Update();
    EXPECT_EQ(model->mModelName, "PortalMarker");
    EXPECT_TRUE(TVPortal::ActionPressed() == false);
    InputManager::Instance()->GetKey(SDLK_e) = Pressed;
    EXPECT_FALSE(TVPortal::ActionPressed()) << "with a controller only its A acts";
    InputManager::Instance()->GetButton(SDL_CONTROLLER_BUTTON_A) = Pressed;
    EXPECT_TRUE(TVPortal::ActionPressed());
    // Without this the A button would stay pressed in the shared input manager.
    InputManager::Instance()->mButtons.clear();
    InputManager::Instance()->mController = nullptr;
    // The model is chosen again on each Update, so the prompt goes back to the key once the
    // controller is gone.
    prompt->Update();
    EXPECT_EQ(model->mModelName, "PortalMarkerE");
    EventDispatcher::Instance()->Trigger(CollidingPortalEvent(false));
    EXPECT_FALSE(model->mVisible);
}

TEST_F(TvWorldTest, RegionAndWorldSettingsRoundTripThroughJson) {
    UpdateOptimizer region;
    region.mMinRange = glm::vec2(-1.5f, 2.0f);
    region.mMaxRange = glm::vec2(3.0f, 4.5f);
    Json::Value value;
    region.ToJson(value);
    // JsonCpp returns member names sorted, so mMaxRange comes first. Comparing the full list also
    // fails if another setting is written.
    EXPECT_EQ(value.getMemberNames(), (std::vector<std::string>{"mMaxRange", "mMinRange"}));
    UpdateOptimizer copy;
    copy.FromJson(value);
    // Exact comparison works because values such as -1.5 and 4.5 have exact binary forms and
    // survive the way through a JSON number.
    EXPECT_EQ(copy.mMinRange, region.mMinRange);
    EXPECT_EQ(copy.mMaxRange, region.mMaxRange);
    SingleWorldObject world;
    Json::Value flag;
    flag["mInTVWorld"] = true;
    world.FromJson(flag);
    EXPECT_TRUE(world.mInTVWorld);
}
