#include "vexlorengine/ecs/Archetype.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/ObjectFormCheck.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// A component that is not a number counts as 0.
float NumberOrZero(float value) { return std::isnan(value) ? 0.0f : value; }

}  // namespace

Archetype::Archetype(const std::string& path) : Resource(ResourceKind::Archetypes, path) {}

Archetype::~Archetype() {
    ObjectManager* manager = ObjectManager::Instance();
    // Only an entry that still points here is erased: once Load has put another archetype under
    // the same name, the slot belongs to that one.
    auto entry = manager->mArchetypes.find(GetName());
    if (entry != manager->mArchetypes.end() && entry->second == this) manager->mArchetypes.erase(entry);
}

bool Archetype::Unload() { return true; }

bool Archetype::Load() {
    // A failed read returns at once without touching a member, since FromJson may have had this
    // archetype destroyed.
    if (!FromJson()) return false;
    ObjectManager* manager = ObjectManager::Instance();
    // A new name gets a null entry here. Being a reference, it lets the assignment below fill the
    // slot or replace its holder. An archetype loaded a second time finds itself and keeps its
    // instances.
    Archetype*& entry = manager->mArchetypes[GetName()];
    if (entry && entry != this) {
        std::cout << "Archetype already loaded" << std::endl;
        // The objects made from the replaced archetype now belong to this one.
        mInstances.insert(mInstances.end(), entry->mInstances.begin(), entry->mInstances.end());
        entry->mInstances.clear();
    }
    entry = this;
    return true;
}

bool Archetype::FromJson() {
    // Refers into this archetype, so when the file can't be opened the message using it is printed
    // before Unload.
    const std::string& path = mPathFile.mPath;
    std::string text;
    if (!FileSystem::ReadAll(path, text)) {
        std::cout << "ERROR: in file Archetype in function FromJson: error can't open file " << path << std::endl;
        // The resource manager destroys this archetype: nothing of it may be
        // touched after this call.
        ResourceManager::Instance()->Unload(GetName());
        return false;
    }
    Json::Value parsed;
    std::string problem;
    ObjectFormCheck check(text);
    // mJson is assigned only when all three tests pass, so a failed second read leaves the earlier
    // tree in use while mUnreadable blocks saving.
    if (!ObjectFormCheck::Parse(text, parsed, problem)) {
        // problem already set
    } else if (!check.CheckObject(parsed, GetName())) {
        problem = check.Problem();
    } else if (!parsed.isObject()) {
        problem = "expected an object";
    } else {
        mJson = parsed;
        mUnreadable = false;
        return true;
    }
    // Not registered and never written back: the user can still mend it.
    mUnreadable = true;
    std::cout << "ERROR: in file Archetype in function FromJson: error can't read file " << path << ": " << problem
              << "; the archetype is not loaded and the file will not be saved over" << std::endl;
    return false;
}

bool Archetype::ToJson() {
    const std::string& path = mPathFile.mPath;
    if (mUnreadable || mJson.isNull()) {
        std::cout << "ERROR: in file Archetype in function ToJson: not saving " << path
                  << ": the archetype was never read from it" << std::endl;
        return false;
    }
    if (!FileSystem::IsSafeAssetPath(path)) {
        std::cout << "ERROR: in file Archetype in function ToJson: refusing to write outside assets/: " << path
                  << std::endl;
        return false;
    }
    std::string tooDeep;
    if (!JsonFile::CanWrite(mJson, &tooDeep)) {
        std::cout << "ERROR: in file Archetype in function ToJson: not saving " << path << ": " << tooDeep << std::endl;
        return false;
    }
    if (!FileSystem::WriteAtomic(path, JsonFile::ToStyledText(mJson) + "\n")) {
        std::cout << "ERROR: in file Archetype in function ToJson: error can't open file " << path << std::endl;
        return false;
    }
    return true;
}

GameObject* Archetype::Instantiate(const glm::vec3& position) {
    if (!mJson.isObject()) {
        std::cout << "ERROR: in file Archetype in function Instantiate: " << GetName() << " was never loaded"
                  << std::endl;
        return nullptr;
    }
    // Read through a const view: looking up a missing member of the stored
    // form would add it as null, and the next save would write that key.
    const Json::Value& form = mJson;
    ObjectManager* manager = ObjectManager::Instance();
    GameObject* top = manager->CreateObject(form["mName"].asString());
    if (!top) return nullptr;
    try {
        top->ReadChildren(form["mChildList"]);
        top->mTag.FromJson(form["mTag"]);
        top->mArchetype = GetName();
        // Built while the transform still holds a new object's defaults.
        top->LoadComponents(form["mComponentMap"]);
        top->mTransform.FromJson(form["mTransform"]);
    } catch (const Json::Exception& error) {
        std::cout << "ERROR: in file Archetype in function Instantiate: " << GetName()
                  << " holds a value of the wrong type: " << error.what() << std::endl;
        // Possibly inside a pass: left for the refresh pass to delete.
        top->DeactivateRecursive();
        top->mAlive = false;
        return nullptr;
    }
    Place(top, position);
    mInstances.push_back(top);
    top->Awake();
    return top;
}

void Archetype::Place(GameObject* top, const glm::vec3& requested) {
    Transform& transform = top->mTransform;
    Component* camera = nullptr;
    if (auto& mainCamera = ObjectModelHooks::Get().mainCamera) camera = mainCamera();
    if (!camera) {
        std::cout << "Could not get the camera for Editor" << std::endl;
        transform.Update();
        return;
    }
    const glm::vec3 position(NumberOrZero(requested.x), NumberOrZero(requested.y), NumberOrZero(requested.z));
    // Zero means that no position was given, as with Instantiate's default, and selects the spot
    // in front of the camera. NaN has become 0 by now, so (NaN, 0, 0) counts as zero too, while
    // (NaN, 3, 0) places the object at (0, 3, 0).
    if (position != glm::vec3(0.0f)) {
        transform.SetWorldPosition(position);
        return;
    }
    if (!camera->mOwner) {
        transform.Update();
        return;
    }
    // Ten units along the camera's view, which looks down its rotated -Z (the
    // inverse rotation put the object behind or beside a turned camera).
    const Transform& view = camera->mOwner->mTransform;
    const glm::vec3 direction = view.mWorldQuat * glm::vec3(0.0f, 0.0f, -1.0f);
    // An unrotated camera at (0, 2, 5) gives the direction (0, 0, -1) and puts the object at (0,
    // 2, -5).
    transform.SetWorldPosition(view.mWorldPosition + 10.0f * direction);
}

void Archetype::UpdateFromObject(GameObject* object) {
    if (!object) return;
    mJson = Json::Value();
    object->ToArchetypeJson(mJson);
    // mJson now comes from the object, so ToJson may write the file again even if it could not be
    // parsed before.
    mUnreadable = false;
    // A copy: rebuilding an instance never changes the list, but a
    // component's destructor or Initialize might.
    const std::vector<GameObject*> instances = mInstances;
    for (GameObject* instance : instances) {
        // An instance that left the list during an earlier refresh may be destroyed, so only its
        // address is compared before it is used.
        if (std::find(mInstances.begin(), mInstances.end(), instance) == mInstances.end()) continue;
        instance->RefreshFromArchetype(mJson);
    }
}

// Compares addresses without reading the object; one that was never listed, such as the top of a
// failed Instantiate, is ignored.
void Archetype::RemoveInstance(GameObject* object) {
    auto entry = std::find(mInstances.begin(), mInstances.end(), object);
    if (entry != mInstances.end()) mInstances.erase(entry);
}
