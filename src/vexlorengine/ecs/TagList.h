#pragma once
/*
 * TagList: the tags of one GameObject. Every tag in mTags has the owner
 * registered under it in the object manager's tag index, so adding and
 * clearing tags goes through here.
 */
#include <json/json.h>
#include <string>
#include <vector>

class GameObject;

class TagList {
public:
    // Appends every non-null element (as a string); duplicates are kept.
    void FromJson(const Json::Value& tags);
    // Each distinct tag once, in order of first occurrence; nothing when empty.
    void ToJson(Json::Value& tags) const;

    void AddTag(const std::string& tag);
    bool HasTag(const std::string& tag) const;
    // Forgets the owner in the tag index and empties the list.
    void Clear();
    // The editor's tag editor (TagListInspector.cpp).
    void EditTags();

    GameObject* mOwner = nullptr;
    // Text field of the editor's tag editor.
    std::string mNewTag;
    std::vector<std::string> mTags;
};
