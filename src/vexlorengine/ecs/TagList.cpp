/*
 * Keeps the owner's tag list and the object manager's tag index in step, so mOwner must be set
 * before tags are read, added or cleared. FromJson appends to the list without clearing it first.
 */
#include "vexlorengine/ecs/TagList.h"

#include "vexlorengine/ecs/Manager.h"

#include <algorithm>

void TagList::FromJson(const Json::Value& tags) {
    if (!tags.isArray()) return;
    for (Json::ArrayIndex i = 0; i < tags.size(); ++i) {
        if (tags[i].isNull()) continue;
        const std::string tag = tags[i].asString();
        mTags.push_back(tag);
        ObjectManager::Instance()->AddToTag(mOwner, tag);
    }
}

void TagList::ToJson(Json::Value& tags) const {
    std::vector<std::string> written;
    for (const std::string& tag : mTags) {
        if (std::find(written.begin(), written.end(), tag) != written.end()) continue;
        // The count written so far is the next index: "a", "b", "a" is saved as "a" at 0 and "b"
        // at 1.
        tags[static_cast<Json::ArrayIndex>(written.size())] = tag;
        written.push_back(tag);
    }
}

void TagList::AddTag(const std::string& tag) {
    if (HasTag(tag)) return;
    mTags.push_back(tag);
    ObjectManager::Instance()->AddToTag(mOwner, tag);
}

bool TagList::HasTag(const std::string& tag) const {
    return std::find(mTags.begin(), mTags.end(), tag) != mTags.end();
}

void TagList::Clear() {
    // Runs once per entry, so a tag held twice is removed from the index twice.
    for (const std::string& tag : mTags) ObjectManager::Instance()->RemoveFromTag(mOwner, tag);
    mTags.clear();
}
