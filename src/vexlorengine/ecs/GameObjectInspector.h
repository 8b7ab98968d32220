#pragma once
/*
 * GameObjectInspector: the editor's "Selected Object" contents for one
 * object (GameObject::EditInspector draws it): name and id, the link to an
 * archetype, the tags, the local transform, one section per component with
 * its own Edit, and the add-component list.
 *
 * Everything edits the live object. The only file written here is a new
 * archetype's, at the moment it is made.
 *
 * The operations behind the buttons are public so they can be driven
 * without clicking. The archetype-name field and the component filter are
 * single buffers shared by every inspected object.
 */
#include <string>

class GameObject;

class GameObjectInspector {
public:
    enum class MakeResult { Made, AlreadyExists, Refused };

    // Draws the whole inspector of object inside the current window.
    static void Draw(GameObject* object);

    // "Make it archetype!": a new archetype file named after name, filled
    // from object and linked to it. AlreadyExists when the name is taken
    // (the caller asks before linking); Refused for an empty or unsafe name.
    static MakeResult MakeArchetype(GameObject* object, const std::string& name);
    // "Yep": links object to the registered archetype name, contents untouched.
    static bool JoinArchetype(GameObject* object, const std::string& name);
    // "Update archetype to this"; false (with a message) when not registered.
    static bool UpdateArchetype(GameObject* object);
    // "Delete from this archetype".
    static void LeaveArchetype(GameObject* object);

    // Builds, initialises and wakes the registered class name on object.
    // False when the object already has one or the name builds nothing.
    static bool AddComponent(GameObject* object, const std::string& className);
    // Destroys the components whose alive flag is off (map order).
    static void DestroyDeadComponents(GameObject* object);

    // The "Scale" field's rule: an axis below 0.01 becomes 0.02.
    static void ApplyScale(GameObject* object, float scale[3]);
    // "Orientation" in degrees, applied on Enter.
    static void ApplyOrientation(GameObject* object, const float degrees[3]);
    static void ResetTransform(GameObject* object);

    static std::string& ArchetypeNameField();

private:
    static void DrawName(GameObject* object);
    static void DrawArchetype(GameObject* object);
    static void DrawLinkedArchetype(GameObject* object);
    static void DrawMakeArchetype(GameObject* object);
    static void DrawJoinPopup(GameObject* object);
    static void DrawTags(GameObject* object);
    static void DrawTransform(GameObject* object);
    static void DrawComponents(GameObject* object);
    static void DrawAddComponent(GameObject* object);
};
