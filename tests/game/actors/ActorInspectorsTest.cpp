// The actor components' inspectors: each field reaches its member. Floats
// are typed into (activation selects the text, a typed digit replaces it),
// check boxes are pressed.
#include "editor/InspectorFixture.h"

#include "game/actors/BulletComponent.h"
#include "game/actors/ChasePlayer.h"
#include "game/actors/DamagingObject.h"
#include "game/actors/DurvoCameraTP.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/DurvoComponent.h"
#include "game/actors/DurvoHealthComponent.h"
#include "game/actors/DurvoTurretComponent.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/Kamikaze.h"
#include "game/actors/Turret.h"
#include "vexlorengine/physics/Path3D.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Ties a widget's label to the member it should edit. The pointer leads into a live component, so
// the component must outlive the check.
struct FloatField {
    const char* label;
    float* member;
};
struct BoolField {
    const char* label;
    bool* member;
};

// Runs a component's real Edit code inside ImGui frames and acts on its widgets by id, with no
// mouse positions involved. Add makes the component, Id finds a widget, and Type and Press change
// it and compare the member. Check runs both over a whole table.
class ActorInspectorsTest : public InspectorTest {
protected:
    template <class T>
    T* Add(const std::string& name) {
        GameObject* object = Make(name);
        return static_cast<T*>(object->InsertComponent(std::make_unique<T>()));
    }

    // The component's address is the id scope, so equal labels in two components stay apart. Id
    // must push the same scope, or its ids would match no widget drawn here.
    void Draw(Component* component) {
        ImGui::PushID(component);
        component->Edit();
        ImGui::PopID();
    }

    // Hashes the label under the scope that Draw pushes, which gives the id the widget gets inside
    // Edit. It has to be called within a frame, because ImGui starts the hash from the current
    // window's id stack.
    ImGuiID Id(Component* component, const char* label) {
        ImGui::PushID(component);
        const ImGuiID id = ImGui::GetID(label);
        ImGui::PopID();
        return id;
    }

    // Gives the field the keyboard (as Tab or Enter on it would), then types
    // "7": the member must read 7.
    void Type(Component* component, const FloatField& field) { TypeText(component, field.label, "7");
        EXPECT_FLOAT_EQ(*field.member, 7.0f) << field.label;
    }

    // Takes three frames. The first sets the activation id before drawing, because the widget
    // looks for it while it is drawn. The characters queued after that are consumed by the second
    // draw. The third releases the field, so the next one starts with no active item.
    void TypeText(Component* component, const char* label, const std::string& text) {
        Frame([&] {
            ImGui::GetCurrentContext()->NavActivateInputId = Id(component, label);
            Draw(component);
        });
        for (char c : text) ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(c));
        Frame([&] { Draw(component); });
        Frame([&] {
            ImGui::ClearActiveID();
            Draw(component);
        });
    }

    // The old value is read first, so the check works for either default: the press only has to
    // flip it. ActivateItem queues the activation for the next frame, which is why a second draw
    // follows.
    void Press(Component* component, const BoolField& field) {
        const bool before = *field.member;
        Frame([&] {
            ImGui::ActivateItem(Id(component, field.label));
            Draw(component);
        });
        Frame([&] { Draw(component); });
        EXPECT_NE(*field.member, before) << field.label;
    }

    // The edits stay in the component: afterwards each listed float reads 7 and each listed bool
    // is flipped. The trace adds the object's name to a failure, since labels such as "Drops
    // screw" occur in several components.
    void Check(Component* component, const std::vector<FloatField>& floats, const std::vector<BoolField>& bools) {
        SCOPED_TRACE(component->mOwner->mName);
        for (const FloatField& field : floats) Type(component, field);
        for (const BoolField& field : bools) Press(component, field);
    }
};

}  // namespace

// These inspectors showed empty sections: nothing of the vehicle, the bullets
// or the enemies could be tuned in the editor.
TEST_F(ActorInspectorsTest, EveryVehicleFieldReachesItsMember) {
    auto* durvo = Add<DurvoComponent>("Durvo");
    // ImGui hides the part of a label from ## on but still hashes it, so the suffix has to be
    // given here too.
    Check(durvo,
          {{"Mine Force##DurvoComponent", &durvo->mMineForce},
           {"Speed##DurvoComponent", &durvo->mSpeed},
           {"Jumping Speed##DurvoComponent", &durvo->mJumpingSpeed},
           {"Rotation Speed##DurvoComponent", &durvo->mRotSpeed},
           {"DashMultiplier##DurvoComponent", &durvo->mDashMultiplier},
           {"StopDrag##DurvoComponent", &durvo->mStopDrag}},
          {{"Overworld##DurvoComponent", &durvo->mOverworld}});

    auto* turret = Add<DurvoTurretComponent>("DurvoTurret");
    Check(turret, {{"RotationSpeed", &turret->maxRotSpeed}, {"Sensibility X", &turret->mSensibility}}, {});

    auto* cannon = Add<DurvoCannonComponent>("DurvoCannon");
    Check(cannon,
          {{"Mine Throw Force", &cannon->mMineThrowForce},
           {"Mine Spawn Time", &cannon->mMineTime},
           {"Rotation Speed", &cannon->maxRotSpeed},
           {"Bullet ratio", &cannon->mBulletRatio},
           {"Sensibility Y", &cannon->mSensibility}},
          {});

    auto* bullet = Add<BulletComponent>("DurvoBullet");
    Check(bullet,
          {{"Bullet speed", &bullet->mSpeed},
           {"Bullet End Scale", &bullet->mEndScale},
           {"Bullet Scale Time", &bullet->mTimeScale},
           {"Bullet Destroy Time", &bullet->mTimeDestroy}},
          {});

    auto* health = Add<DurvoHealthComponent>("DurvoHealth");
    Check(health, {{"Health", &health->mHealthRestart}}, {{"Death Animation", &health->mDeathAnimation}});

    auto* camera = Add<DurvoCameraTP>("DurvoCamera");
    Check(camera,
          {{"Height Offset", &camera->mHeightOffset},
           {"Heigh Change Ratio", &camera->mHeighChangeRatio},
           {"Pos Offset", &camera->mPosOffset}},
          {});
}

TEST_F(ActorInspectorsTest, EveryEnemyFieldReachesItsMember) {
    auto* kamikaze = Add<Kamikaze>("Kamikaze");
    Check(kamikaze,
          {{"Live time", &kamikaze->mMaxTimeToLive},
           {"Dist to explode", &kamikaze->mMinDistance},
           {"Chase velocity", &kamikaze->mVelocityChasing},
           {"Max life", &kamikaze->mMaxLife},
           {"Bounce force", &kamikaze->mBounceForce},
           {"Exit floor force", &kamikaze->mGetOutFloorForce},
           {"Max height", &kamikaze->mMaxHeight}},
          {{"Drops screw", &kamikaze->mDropsScrew}});

    auto* turret = Add<Turret>("Turret");
    Check(turret,
          {{"Patrol angle speed", &turret->mPatrolSpeed},
           {"Patrol angle limit", &turret->mPatrolAngleLimit},
           {"Turret dps", &turret->mAttackTime},
           {"Bullet speed", &turret->mBulletSpeed},
           {"Bullet Destroy Time", &turret->mBulletLifeTime},
           {"Distance to detect Player", &turret->mDistance2Attack},
           {"Angle to detect Player", &turret->mAngleLimit},
           {"Time multiplier to detect player", &turret->mTargetTime}},
          {{"Patrol In Circles", &turret->mPatrolInCircle},
           {"Homing Bullets", &turret->mHomingBullets},
           {"Drops screw", &turret->mDropsScrew}});

    auto* flying = Add<FlyingTurret>("FlyingTurret");
    // The Radius row below reads through this pointer, so the test has to stop here if it is null.
    ASSERT_NE(flying->mChasePlayer, nullptr);
    Check(flying, {{"Height", &flying->mHeight}, {"Radius", &flying->mChasePlayer->mRadius}},
          {{"Drops screw", &flying->mDropsScrew}});
    // Check typed 7 into the turret's own Height. Finding 7 here as well shows that the edit was
    // passed on to the chase component.
    EXPECT_FLOAT_EQ(flying->mChasePlayer->mHeight, 7.0f) << "a new height is the chase's height too";

    auto* damaging = Add<DamagingObject>("Spikes");
    // Labels must equal the inspector's strings character for character, the space after
    // "collision" included. Any difference gives another id, and the widget would not react.
    Check(damaging, {{"Damage deal", &damaging->mDamage}}, {{"Die on collision ", &damaging->mDeadOnCollision}});
}

TEST_F(ActorInspectorsTest, TheTriggerAreaTakesTheObjectGizmoAwayOnlyWhileOpen) {
    auto* kamikaze = Add<Kamikaze>("Kamikaze");
    // The path goes on the same object as the Kamikaze, since the inspector is expected to switch
    // that path's gizmo flag.
    Path3D* path = static_cast<Path3D*>(kamikaze->mOwner->InsertComponent(std::make_unique<Path3D>()));
    Frame([&] { Draw(kamikaze); });
    EXPECT_TRUE(path->mAllowObjectGizmo);
    ImGuiID header = 0;
    // The id is worked out in a frame of its own, before anything is opened, because it is needed
    // in two later frames.
    Frame([&] { header = Id(kamikaze, "Trigger area"); });
    Frame([&] {
        // ImGui keeps a header's open state in the window's storage under the header's id, 1 for
        // open and 0 for closed. Writing it before Draw opens the section without a click.
        ImGui::GetStateStorage()->SetInt(header, 1);
        Draw(kamikaze);
    });
    EXPECT_FALSE(path->mAllowObjectGizmo);
    // Typed before the section is closed again, since a field that is not drawn takes no text.
    Type(kamikaze, {"Trigger radius", &kamikaze->triggerRadiusPoint});
    Frame([&] {
        ImGui::GetStateStorage()->SetInt(header, 0);
        Draw(kamikaze);
    });
    // Closing must give the gizmo back; a flag that was only ever cleared would fail here.
    EXPECT_TRUE(path->mAllowObjectGizmo);
}

TEST_F(ActorInspectorsTest, TheReactionNameFieldHoldsNinetyNineCharacters) {
    auto* death = Add<EnemyDeathEvent>("Enemy");
    death->mReactionObjectName = "Door";
    // Of the 120 letters typed, the first 99 are kept and the last 21 dropped. The label is all
    // hidden text, but it still yields an id.
    TypeText(death, "##enemyDeathEvent", std::string(120, 'a'));
    EXPECT_EQ(death->mReactionObjectName, std::string(99, 'a')) << "the typed name replaces the old one, cut at 99";
}
