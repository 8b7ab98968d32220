/*
 * Checks how the props are saved and loaded, building them by name from the component registry
 * without placing them in a level. Each prop writes its built values, a changed copy of that JSON
 * is read by a second instance, and what this one writes is compared with the changed copy. A
 * further test feeds values of the wrong type and counts the lines printed. A key added to or
 * removed from a prop has to be changed in the table too.
 */
#include "PropFixture.h"

#include <set>

namespace {

// The name under which a prop is registered and the exact set of keys it writes. Order does not
// matter, but a trailing blank makes a different key.
struct Form {
    const char* component;
    std::set<std::string> keys;
};

// The keys each prop writes, some with a trailing blank as level files have them.
const Form kForms[] = {
    {"Button", {"mReactionObjectName", "mOnePush", "mChangeModel", "mModelName", "mPushedY", "mTotalTime"}},
    {"ButtonWire", {"mName"}},
    {"RotatingCrane", {"speed"}},
    {"MovingBlockWithButton",
     {"mFinalPos", "mButtonAmount", "mCameraPosition", "CameraRotation", "mCameraEffect ", "mCameraTime ",
      "mPausedTime ", "mMaxMinBlackBoxes "}},
    {"EndBattle",
     {"mFinalPos", "mEnemiesCount", "mCameraPosition", "CameraRotation", "mCameraEffect ", "mCameraTime ",
      "mMovingTimer "}},
    {"Hammer",
     {"mTimeForFalling", "mTimeForRising", "mFinalQuat", "mWaitDownTime", "mWaitUpTime", "mNextStateFall",
      "mHammerForce", "mHammerForceArea", "mOffset"}},
    {"DestroyableFloor", {"fallTime", "shakeTime"}},
    {"FlotateComponent", {"FlotateComponent", "mRangeX", "mRangeY", "mRangeZ", "mFreqX", "mFreqY", "mFreqZ"}},
    {"Magnetized", {"mTimeForGetting"}},
    {"MechanicalTape", {"m_velocity", "mAnimationVelocity", "mSubdivisions", "m_forward"}},
    {"Slider", {"origin", "end"}},
    {"MedievalDoor", {}},
    {"FallingCrane", {}},
};

// A value of the same type as v, changed so a reader must have taken it.
Json::Value Changed(const Json::Value& v) {
    // The type of each value has to survive, because readers refuse a wrong type. The number
    // checks use type(), since jsoncpp's isDouble also accepts integers.
    if (v.isBool()) return !v.asBool();
    if (v.isString()) return v.asString() + "x";
    if (v.isObject()) {
        Json::Value out = v;
        // Objects are taken to be vectors with numeric members: x 0 becomes 1.5, and so on for
        // each axis.
        for (const std::string& key : v.getMemberNames()) out[key] = v[key].asDouble() + 1.5;
        return out;
    }
    if (v.type() == Json::realValue) return v.asDouble() + 1.5;
    if (v.type() == Json::uintValue) return v.asUInt() + 3u;
    if (v.type() == Json::intValue) return v.asInt() + 3;
    // Null and arrays come back unchanged, so for them the comparison would not show whether the
    // reader took the value.
    return v;
}

}  // namespace

class PropJsonTest : public PropTest {};

TEST_F(PropJsonTest, EveryPropIsRegisteredAndReadsBackWhatItWrites) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.component);
        std::unique_ptr<Component> written = ComponentRegistry::Instance()->Build(form.component);
        ASSERT_NE(written, nullptr) << "not registered";
        Json::Value value;
        written->ToJson(value);
        std::set<std::string> keys;
        for (const std::string& key : value.getMemberNames()) keys.insert(key);
        // Comparing whole sets catches a missing key as well as an extra one. Props without data
        // write nothing and match an empty set.
        EXPECT_EQ(keys, form.keys);

        Json::Value edited = value;
        for (const std::string& key : value.getMemberNames()) edited[key] = Changed(value[key]);
        // A fresh instance holds only built values, so each changed value it writes must have come
        // through FromJson.
        std::unique_ptr<Component> read = ComponentRegistry::Instance()->Build(form.component);
        read->FromJson(edited);
        Json::Value again;
        read->ToJson(again);
        for (const std::string& key : value.getMemberNames()) {
            // The key with the component's own name counts in the key set above, but its value is
            // not compared.
            if (key == "FlotateComponent") continue;
            if (edited[key].type() == Json::realValue) {
                // The changed number is a double and may be rounded when stored as a float, so it
                // is compared with float tolerance. The vector axes below are treated the same
                // way.
                EXPECT_FLOAT_EQ(again[key].asFloat(), edited[key].asFloat()) << key;
            } else if (edited[key].isObject()) {
                for (const char* axis : {"x", "y", "z"}) {
                    EXPECT_FLOAT_EQ(again[key][axis].asFloat(), edited[key][axis].asFloat()) << key << axis;
                }
            } else {
                EXPECT_EQ(again[key], edited[key]) << key;
            }
        }
    }
}

TEST_F(PropJsonTest, WrongTypesKeepTheBuiltValueAndSaySo) {
    std::unique_ptr<Component> tape = ComponentRegistry::Instance()->Build("MechanicalTape");
    Json::Value bad;
    // A string for a number, a negative for an unsigned count and a number for a bool: each is
    // refused with one printed line, which makes three. The 1 is not converted to true.
    bad["m_velocity"] = "fast";
    bad["mSubdivisions"] = -4;
    bad["m_forward"] = 1;
    testing::internal::CaptureStdout();
    tape->FromJson(bad);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    Json::Value kept;
    tape->ToJson(kept);
    // These are the values the tape was built with, untouched by the refused input.
    EXPECT_EQ(kept["m_velocity"].asFloat(), 1.0f);
    EXPECT_EQ(kept["mSubdivisions"].asUInt(), 0u);
    EXPECT_FALSE(kept["m_forward"].asBool());

    std::unique_ptr<Component> block = ComponentRegistry::Instance()->Build("MovingBlockWithButton");
    Json::Value vector;
    vector["mFinalPos"] = "up";
    // A fraction is not accepted for a whole count, nor a string for a vector, so two lines are
    // expected.
    vector["mButtonAmount"] = 2.5;
    testing::internal::CaptureStdout();
    block->FromJson(vector);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}
