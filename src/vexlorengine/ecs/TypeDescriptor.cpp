/*
 * Turns class names into run-time type records and ranks the component classes. The array below is
 * the one source of the order: a name-to-position table is built from it on first use, and the
 * constructor looks its class up there. Positions count from 1, which leaves 0 free to mean "not
 * listed".
 */
#include "vexlorengine/ecs/TypeDescriptor.h"

#include <unordered_map>

namespace {

// The fixed order of the component classes. It decides the order in which an
// object's components are initialised, updated, woken, told of collisions
// and written; level files and game code rely on it (a Collider before its
// RigidBody, a Camera before the renderables), so it is neither alphabetical
// nor the registration order.
const char* const kComponentOrder[] = {
    "OutlineComponent", "UniformTape", "WaterEffect", "FinalBoss", "FinalBossActivator",
    "FreeExplosion", "MissileAttack", "RisingFloor", "RisingFloorController", "RotatingTarget",
    "Screen", "WeakPoint", "BlackBar", "LookAtWithTime", "OverWorldCamera",
    "FlyingEnemyActivator", "FlyingTurret", "Shield", "ShieldedEnemy", "DroppedCollectible",
    "DestroyingDecorative", "EnemyDeathEvent", "FallingCrane", "FlotateComponent", "DamagingObject",
    "DestroyableFloor", "Button", "ButtonWire", "Magnetized", "EndBattle",
    "MedievalDoor", "MovingBlockWithButton", "MechanicalTape", "RotatingCrane", "CollectiblesHUD",
    "SoundListener", "SoundSource", "Testing", "Camera", "CameraFreeMovement",
    "Light", "ModelRenderer", "ParticleSystem", "Text", "Material",
    "PlaneColor", "TextureComponent", "Collider", "RandomSpheres", "Path3D",
    "RigidBody", "DurvoRaycast", "Kamikaze", "Turret", "TurretBody",
    "TurretBullet", "Collectible", "FinalDoorOpening", "Hammer", "LevelManager",
    "MovingBlock", "KeyObjective", "TurretCount", "ObjectivesHUD", "ChangeLevelCollision",
    "EndingCamera", "MovingTrain", "OpenDoor", "Slider", "ReturnMainMenu",
    "Resolution", "VSYNC", "FullScreen", "VolumeDown", "VolumeUP",
    "Mute", "CameraShowcase", "MinigameAddTime", "MinigameHUD", "MinigameManager",
    "MinigamePlaneHelix", "MinigamePortal", "MinigameTarget", "MinigameTimer", "ReturnGameMainMenu",
    "CreditsButton", "OptionsButton", "HowToPlayButton", "RestartButton", "ContinueButton",
    "ExitButton", "MenuButton", "FatherUpdate", "Menu", "MinigameUnlockKey",
    "BulletComponent", "ShowLevel", "DurvoCameraTP", "DurvoCannonComponent", "FollowingLight",
    "DurvoHUD", "DurvoHealthComponent", "LevelPassAnimation", "Mine", "MineDetection",
    "MineEnemyDmg", "DurvoComponent", "Trail", "DurvoTurretComponent", "BasketBallSpawner",
    "Firework", "PortalMarker", "SingleWorldObject", "TubeTVLevelManager", "TVPortal",
    "UpdateOptimizer",
};

constexpr int kOrderCount = static_cast<int>(sizeof(kComponentOrder) / sizeof(kComponentOrder[0]));
// Adding or removing a class stops the build until this number is changed too. A name inserted in
// the middle shifts all later positions by one.
static_assert(kOrderCount == 116, "the component order lists 116 classes");

const std::unordered_map<std::string, int>& PositionTable() {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> positions;
        // Index 0 becomes position 1, so Collider gets 48 and RigidBody 51. If a name stood in the
        // array twice, emplace would keep its first position.
        for (int i = 0; i < kOrderCount; ++i) positions.emplace(kComponentOrder[i], i + 1);
        return positions;
    }();
    return table;
}

// ClassName strips this prefix by its length of 6, so the two must change together.
const char* const kClassPrefix = "class ";

}  // namespace

TypeDescriptor::TypeDescriptor(const char* className, const TypeDescriptor* parent)
    : mName(std::string(kClassPrefix) + className), mParent(parent) {
    const int position = ComponentPosition(className);
    // An unlisted class comes back as 0, which would sort it before OutlineComponent at 1; 1000
    // puts it after UpdateOptimizer at 116.
    mPosition = position > 0 ? position : kUnlistedPosition;
}

// Compares the prefixed name, so "class Component" can match where "Component" cannot. Looks at
// the direct parent only, not further up.
bool TypeDescriptor::ParentNameEquals(const std::string& name) const {
    return mParent != nullptr && mParent->mName == name;
}

std::string TypeDescriptor::ClassName() const {
    // The size test keeps substr from throwing on a name shorter than the prefix.
    return mName.size() > 6 ? mName.substr(6) : std::string();
}

int TypeDescriptor::ComponentPosition(const std::string& className) {
    const auto& table = PositionTable();
    auto found = table.find(className);
    return found == table.end() ? 0 : found->second;
}

int TypeDescriptor::ComponentCount() { return kOrderCount; }

std::string TypeDescriptor::ComponentNameAt(int position) {
    // Position 0 is refused too, so an unlisted result from ComponentPosition can be passed
    // straight in.
    if (position < 1 || position > kOrderCount) return std::string();
    return kComponentOrder[position - 1];
}
