/*
 * Stores a path with backslashes and splits it at the last separator and last dot:
 * "levels/one.json" gives the directory "levels\", the name "one" and the extension ".json".
 */
#include "vexlorengine/core/FilePath.h"

FilePath::FilePath(const std::string& path) { Set(path); }

void FilePath::Set(const std::string& path) {
    // An empty argument keeps the earlier path, which is then split again.
    if (!path.empty()) mPath = path;
    if (mPath.empty()) return;

    for (char& c : mPath) {
        if (c == '/') c = '\\';
    }

    const std::size_t slash = mPath.find_last_of('\\');
    const std::size_t nameStart = (slash == std::string::npos) ? 0 : slash + 1;
    mDirectory = mPath.substr(0, nameStart);

    const std::size_t dot = mPath.find_last_of('.');
    if (dot == std::string::npos) {
        mName = mPath.substr(nameStart);
        return;
    }
    mExtension = mPath.substr(dot);
    if (slash != std::string::npos && dot < slash) {
        // The only dot is in a folder name.
        mName = mPath.substr(nameStart);
    } else {
        mName = mPath.substr(nameStart, dot - nameStart);
    }
}

// Matches any single character of chars, not the whole string; -1 means none was found.
int FilePath::FindLastOf(const std::string& chars) const {
    const std::size_t pos = mPath.find_last_of(chars);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int FilePath::FindSlash() const {
    const std::size_t pos = mPath.find('/');
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}
