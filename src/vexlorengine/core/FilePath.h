#pragma once
/*
 * FilePath: a path split into its parts. The full path is kept with '\'
 * separators, which is the form the data files store; open it through
 * FileSystem::NativePath.
 */
#include <string>

class FilePath {
public:
    FilePath() = default;
    explicit FilePath(const std::string& path);

    // Fills the record from path; an empty path keeps the current mPath and
    // an empty mPath leaves the other fields as they are.
    void Set(const std::string& path = std::string());

    // Position of the last character of mPath that is one of chars, or -1.
    int FindLastOf(const std::string& chars) const;
    // Position of the first '/' in mPath, or -1.
    int FindSlash() const;

    std::string mPath;
    std::string mDirectory;
    std::string mExtension;
    std::string mName;
};
