/*
 * Drives SoundSource and SoundListener components on real game objects and checks what reaches the
 * audio engine. A source's fields go into PlaySound, PlayOneShot or PlayEvent; the first and last
 * leave the number of the started channel or event in mId, and the tests use that number to look
 * the entry up in the engine and read back its gain, position, velocity or parameters. The engine
 * and the frame time are singletons, so the fixture sets them up before each test and destroys its
 * object before the engine's own teardown. No device is opened, and sound time passes through
 * Advance.
 */
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/SoundListener.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/FilePath.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

// One object with one source, enough for most tests; those that need a second source or an ear
// build it as a local, which is destroyed at the end of the test body, before TearDown runs.
class SoundSourceTest : public SilentAudioTest {
protected:
    void SetUp() override {
        SilentAudioTest::SetUp();
        // Velocities are the distance moved divided by this frame time, so a move of 2 units in
        // one frame must read as 4 units a second. A value other than 1 exposes code that forgets
        // the division.
        FrameRateController::Instance()->mDt = 0.5f;
        mObject = std::make_unique<GameObject>("Speaker");
        mSource = mObject->AddComponent<SoundSource>();
    }
    void TearDown() override {
        // The object goes first because destroying a source stops its sound through the engine,
        // which must still be up. Tests that have already reset the object pass through here
        // without effect.
        mObject.reset();
        SilentAudioTest::TearDown();
    }
    // The bank names Shot.wav, so the tone is written into the same folder before the bank is
    // loaded. The parameter's default of 1 and maximum of 2 are the numbers the parameter test
    // relies on.
    void LoadCannonBank() {
        audiotest::WriteTone(mDir.File("Shot.wav"), 0.25);
        mDir.Write("Durvo.bank", R"({"Events": [{"Path": "event:/Durvo/CannonShot", "Sounds": ["Shot.wav"],
            "Parameters": [{"Name": "Charge", "Maximum": 2, "Default": 1}]}]})");
        Engine().LoadBankEvents(FilePath(mDir.File("Durvo.bank")));
    }

    std::unique_ptr<GameObject> mObject;
    // Owned by mObject: the pointer dangles once a test resets the object, so ids needed
    // afterwards are copied out first.
    SoundSource* mSource = nullptr;
};

TEST_F(SoundSourceTest, PlayingEveryFrameNeitherRestartsNorStacks) {
    LoadTone("Motor", 1.0);
    mSource->name = "Motor";
    mSource->volume = 0.7f;
    mSource->mLoopCount = -1;
    mSource->PlaySound();
    const int32_t first = mSource->mId;
    ASSERT_GT(first, 0);
    // Five frames of 0.1 s stay inside the 1 s tone, so each repeated call finds the first channel
    // still playing and has to leave it alone.
    for (int frame = 0; frame < 5; ++frame) {
        mSource->PlaySound();
        Advance(0.1);
    }
    EXPECT_EQ(mSource->mId, first);
    EXPECT_EQ(Impl().mChannels.size(), 1u);
    AudioChannel* channel = Impl().FindChannel(first);
    EXPECT_FLOAT_EQ(channel->GetEffectiveGain(), 0.7f);
    EXPECT_FALSE(channel->GetPaused());
    EXPECT_EQ(channel->GetChannelGroup(), Impl().GetBus("SFX"));

    mSource->name = "Choose Sound";
    // The channel is stopped first, otherwise an unchanged mId would only show that a playing
    // source does not restart.
    Engine().StopChannel(first);
    mSource->PlaySound();
    EXPECT_EQ(mSource->mId, first) << "\"Choose Sound\" plays nothing";
}

// The guard against stacking belongs to each source, not to the sound's name: two objects with the
// same sound must both be heard.
TEST_F(SoundSourceTest, TwoSourcesOfOneSoundGetTwoChannels) {
    LoadTone("Motor", 1.0);
    mSource->name = "Motor";
    GameObject other("Other");
    SoundSource* second = other.AddComponent<SoundSource>();
    second->name = "Motor";
    mSource->PlaySound();
    second->PlaySound();
    EXPECT_NE(mSource->mId, second->mId);
    EXPECT_EQ(Impl().mChannels.size(), 2u);
}

TEST_F(SoundSourceTest, AMovingSourceTakesItsVelocityInUnitsPerSecond) {
    LoadTone("Motor", 1.0);
    mSource->name = "Motor";
    mSource->mLoopCount = -1;
    mSource->PlaySound();
    mObject->mTransform.SetWorldPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    mSource->Update();
    // The stored position is the starting point for the next frame's velocity, so Update has to
    // move it along with the object.
    EXPECT_EQ(mSource->mPreviousPosition, glm::vec3(3.0f, 0.0f, 0.0f));

    // Through the listener too: 2 units in a 0.5 s frame is 4 units a second.
    GameObject ear("Ear");
    SoundListener* listener = ear.AddComponent<SoundListener>();
    ear.mTransform.SetWorldPosition(glm::vec3(0.0f, 0.0f, 2.0f));
    listener->Update();
    AudioAttributes3D attributes;
    System().GetListenerAttributes(0, attributes);
    EXPECT_EQ(attributes.mPosition, glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(attributes.mVelocity, glm::vec3(0.0f, 0.0f, 4.0f));
}

// Where the object went while nothing played is no motion of the sound it
// starts: such a velocity would shift the start of every short sound.
TEST_F(SoundSourceTest, ASoundStartsWithoutTheMotionFromBeforeItPlayed) {
    LoadTone("Hit", 1.0);
    mSource->name = "Hit";
    mSource->Initialize();
    // Measured from where Initialize ran, this jump would give 10 / 0.5 = 20 units a second; the
    // sound must start at 0 instead.
    mObject->mTransform.SetWorldPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    mSource->PlaySound();
    // Neither start value is an expected result, so a getter that wrote nothing would fail the
    // checks.
    glm::vec3 position(-1.0f);
    glm::vec3 velocity(-1.0f);
    Impl().FindChannel(mSource->mId)->Get3DAttributes(&position, &velocity);
    EXPECT_EQ(position, glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(velocity, glm::vec3(0.0f));

    // From 10 to 12 is 2 units in 0.5 s, hence 4 units a second. The distance counts from where
    // the sound started, not from the origin.
    mObject->mTransform.SetWorldPosition(glm::vec3(12.0f, 0.0f, 0.0f));
    mSource->Update();
    Impl().FindChannel(mSource->mId)->Get3DAttributes(&position, &velocity);
    EXPECT_EQ(velocity, glm::vec3(4.0f, 0.0f, 0.0f)) << "once it plays, it moves with its object";
}

// A bullet that bursts on a target is destroyed by the target in the same
// frame: its hit sound must still be heard to its end, and only once.
TEST_F(SoundSourceTest, AOneShotPlaysOutAfterItsObjectIsDestroyed) {
    LoadTone("Hit", 0.5);
    mSource->name = "Hit";
    mSource->volume = 0.8f;
    // Set to loop on purpose: a one-shot that took over its source's loop count would still be
    // playing at the last check.
    mSource->mLoopCount = -1;
    mSource->ScopeDistance[0] = 1.0f;
    mSource->ScopeDistance[1] = 80.0f;
    mSource->Initialize();
    mObject->mTransform.SetWorldPosition(glm::vec3(5.0f, 0.0f, 0.0f));
    mSource->PlayOneShot();
    EXPECT_EQ(mSource->mId, 0) << "the source keeps no hold on the channel";
    ASSERT_EQ(Impl().mChannels.size(), 1u);
    // The source's mId stays 0, so the id has to come from the engine's map, which holds just this
    // one channel.
    const int32_t id = Impl().mChannels.begin()->first;
    AudioChannel* channel = Impl().FindChannel(id);
    EXPECT_FLOAT_EQ(channel->GetEffectiveGain(), 0.8f);
    EXPECT_FALSE(channel->IsEffectivelyPaused());
    glm::vec3 position(0.0f);
    channel->Get3DAttributes(&position, nullptr);
    EXPECT_EQ(position, glm::vec3(5.0f, 0.0f, 0.0f));

    mObject.reset();
    Advance(0.25);
    EXPECT_TRUE(Engine().IsChannelPlaying(id)) << "destroying the object does not cut the sound";
    // This brings the clock to 0.25 + 0.5 = 0.75 s, past the end of the 0.5 s tone.
    Advance(0.5);
    EXPECT_FALSE(Engine().IsChannelPlaying(id)) << "a one-shot plays once even when its source loops";
}

TEST_F(SoundSourceTest, DestroyingTheObjectStopsItsSoundOrEvent) {
    LoadTone("Motor", 1.0);
    LoadCannonBank();
    mSource->name = "Motor";
    mSource->mLoopCount = -1;
    mSource->PlaySound();
    const int32_t channel = mSource->mId;

    GameObject gun("Gun");
    SoundSource* cannon = gun.AddComponent<SoundSource>();
    cannon->SourceType = SoundSource::kEvent;
    cannon->name = "event:/Durvo/CannonShot";
    cannon->PlayEvent();
    // Equal numbers are a precondition of the last check: only then would a source that stopped
    // its sound by number alone, ignoring the kind, also hit the gun's event.
    ASSERT_EQ(cannon->mId, channel) << "the same number, one a channel and one an event";

    mObject.reset();
    EXPECT_FALSE(Engine().IsChannelPlaying(channel));
    EXPECT_TRUE(Engine().IsEventPlaying(cannon->mId)) << "the event with the same id is not touched";
}

TEST_F(SoundSourceTest, AnEventStartsOnceAFrameAndIsRoutedUnderItsBus) {
    LoadCannonBank();
    mSource->SourceType = SoundSource::kEvent;
    mSource->name = "event:/Durvo/CannonShot";
    mSource->volume = 0.5f;
    mSource->PlayEvent();
    mSource->PlayEvent();
    EXPECT_EQ(Impl().mEventInstances.size(), 1u) << "the second call found the first not yet routed";
    EXPECT_TRUE(mSource->mRouting);

    EventInstanceEntry* entry = Impl().FindEventInstance(mSource->mId);
    ASSERT_NE(entry, nullptr);
    AudioBus* group = nullptr;
    ASSERT_EQ(entry->mInstance->GetChannelGroup(&group), AudioResult::Ok);
    // The instance plays through a group of its own, and it is that group's parent which is the
    // effects bus.
    EXPECT_EQ(group->GetParentGroup(), Impl().GetBus("SFX"));
    EXPECT_FLOAT_EQ(entry->mInstance->GetVolume(), 0.5f);

    // Update ends the routing phase, and only then may PlayEvent start another. The first instance
    // is still held, so the count rises to 2.
    mSource->Update();
    EXPECT_FALSE(mSource->mRouting);
    mSource->PlayEvent();
    EXPECT_EQ(Impl().mEventInstances.size(), 2u);
}

TEST_F(SoundSourceTest, EventParametersArePulledAndPushed) {
    LoadCannonBank();
    mSource->SourceType = SoundSource::kEvent;
    mSource->name = "event:/Durvo/CannonShot";
    mSource->PlayEvent();
    // Pulling fills the source's list and its count from the playing event, so it follows
    // PlayEvent, which sets the mId it works on.
    mSource->PullEventParameters();
    ASSERT_EQ(mSource->Parameters, 1);
    ASSERT_EQ(mSource->EventParameters.size(), 1u);
    EXPECT_EQ(mSource->EventParameters[0].name, "Charge");
    EXPECT_FLOAT_EQ(mSource->EventParameters[0].value, 1.0f);

    mSource->EventParameters[0].value = 1.5f;
    mSource->PushEventParameters();
    float value = 0.0f;
    EventInstanceEntry* entry = Impl().FindEventInstance(mSource->mId);
    entry->mInstance->GetParameterByName("Charge", &value);
    EXPECT_FLOAT_EQ(value, 1.5f);
    // A push writes to two places, the playing instance and the entry's own parameter list; here
    // the entry's default moves from 1 to 1.5.
    EXPECT_FLOAT_EQ(entry->mParameters[0].mDefaultValue, 1.5f);
}

TEST_F(SoundSourceTest, FileFormRoundTripsAndKeepsOnlyTheCountedParameters) {
    mSource->name = "event:/Durvo/CannonShot";
    mSource->paused = true;
    mSource->volume = 0.25f;
    mSource->mLoopCount = 3;
    mSource->Debug = true;
    mSource->SourceType = SoundSource::kEvent;
    mSource->SoundType = 0;
    mSource->ScopeDistance[1] = 40.0f;
    mSource->ConeSettings[2] = 0.5f;
    // The count is deliberately smaller than the list of two: ToJson writes the first Parameters
    // entries, so "Extra" must not reach the file form.
    mSource->Parameters = 1;
    mSource->EventParameters = {{"Charge", 0.0f, 2.0f, 1.5f}, {"Extra", 0.0f, 1.0f, 0.5f}};
    Json::Value section;
    mSource->ToJson(section);
    // Pins the number of saved fields; adding or dropping one in ToJson means changing this count.
    EXPECT_EQ(section.size(), 15u);
    ASSERT_EQ(section["EventParameters"].size(), 1u);
    EXPECT_EQ(section["EventParameters"][0]["name"].asString(), "Charge");

    // This source belongs to no object, so FromJson has to work without an owner.
    SoundSource read;
    read.FromJson(section);
    read.FromJson(section);
    EXPECT_EQ(read.name, "event:/Durvo/CannonShot");
    EXPECT_TRUE(read.paused);
    EXPECT_FLOAT_EQ(read.volume, 0.25f);
    EXPECT_EQ(read.mLoopCount, 3);
    EXPECT_TRUE(read.Debug);
    EXPECT_EQ(read.SourceType, 1);
    EXPECT_EQ(read.SoundType, 0);
    EXPECT_FLOAT_EQ(read.ScopeDistance[1], 40.0f);
    EXPECT_FLOAT_EQ(read.ConeSettings[2], 0.5f);
    ASSERT_EQ(read.EventParameters.size(), 1u) << "reading twice does not double the list";
    EXPECT_FLOAT_EQ(read.EventParameters[0].maximum, 2.0f);
    EXPECT_FLOAT_EQ(read.EventParameters[0].value, 1.5f);

    // A count larger than the stored list reads what is there.
    section["Parameters"] = 4;
    SoundSource over;
    over.FromJson(section);
    EXPECT_EQ(over.EventParameters.size(), 1u);
}

TEST_F(SoundSourceTest, BuilderDefaultsPlaySilentlyUntilAVolumeIsSet) {
    LoadTone("Motor", 1.0);
    mSource->name = "Motor";
    EXPECT_EQ(mSource->SoundType, 1);
    mSource->PlaySound();
    // The channel exists but has no gain, so code that adds a source has to set its volume before
    // anything can be heard.
    EXPECT_FLOAT_EQ(Impl().FindChannel(mSource->mId)->GetEffectiveGain(), 0.0f);
}

// An ear on a camera faces the camera's view (its object's -Z), so what is
// on the right of the picture is on the right of the ear; an ear on any
// other object faces the object's forward.
TEST_F(SoundSourceTest, AnEarOnACameraFacesWhereTheCameraLooks) {
    struct Case {
        const char* name;
        bool camera;
        float yawDegrees;
    };
    const Case cases[] = {{"camera", true, 0.0f},   {"camera turned", true, 90.0f},
                          {"camera turned round", true, 180.0f}, {"plain object", false, 0.0f},
                          {"plain object turned", false, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject ear("Ear");
        if (c.camera) ear.InsertComponent(std::make_unique<Camera>());
        ear.mTransform.SetRotation(glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0, 1, 0)));
        ear.mTransform.Update();
        SoundListener* listener = ear.AddComponent<SoundListener>();
        listener->Update();
        AudioAttributes3D attributes;
        System().GetListenerAttributes(0, attributes);
        // The expected view is worked out apart from the listener. Turned 90 degrees about Y, a
        // camera's (0, 0, -1) becomes (-1, 0, 0), while a plain object's (0, 0, 1) becomes (1, 0,
        // 0), so a wrong sign shows in every case.
        const glm::vec3 view = ear.mTransform.mWorldQuat * glm::vec3(0, 0, c.camera ? -1.0f : 1.0f);
        // The distance between the two vectors covers all three components at once, with a little
        // room for rounding in the rotation.
        EXPECT_NEAR(glm::distance(attributes.mForward, view), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(attributes.mUp, ear.mTransform.mUp), 0.0f, 1e-5f);
    }
}
