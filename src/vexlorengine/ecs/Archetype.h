#pragma once
/*
 * Archetype: a saved object tree (assets/Archetypes/<name>.json) that code
 * copies at run time. It is a resource of kind Archetypes: Load reads the
 * file and registers it by name in ObjectManager::mArchetypes; Instantiate
 * builds a new tree under the root, places it and wakes its top object;
 * UpdateFromObject (editor) replaces the saved tree with an edited object
 * and rebuilds every instance. The level save writes every archetype's
 * file back with ToJson.
 *
 * Instances are the objects made by Instantiate or read from a level with
 * "mArchetype" naming the archetype; an object leaves the list when it is
 * destroyed.
 */
#include "vexlorengine/core/Resource.h"

#include <glm/glm.hpp>
#include <json/json.h>
#include <string>
#include <vector>

class GameObject;

class Archetype : public Resource {
public:
    explicit Archetype(const std::string& path);
    ~Archetype() override;

    bool Unload() override;
    bool Load() override;

    bool FromJson();
    // Writes the archetype's file; refused for a path outside assets/ and
    // for a file that failed to parse.
    bool ToJson();
    GameObject* Instantiate(const glm::vec3& position = glm::vec3(0.0f));
    void UpdateFromObject(GameObject* object);

    void RemoveInstance(GameObject* object);

    Json::Value mJson;
    std::vector<GameObject*> mInstances;

private:
    void Place(GameObject* top, const glm::vec3& position);

    // Set when the file could not be parsed: it is not registered and not
    // written back.
    bool mUnreadable = false;
};
