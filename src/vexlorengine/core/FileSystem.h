#pragma once
/*
 * FileSystem: the one place where the engine turns the paths kept in its
 * data files into paths this platform can open, and where every file the
 * engine writes is written.
 *
 * Data files keep paths with '\' separators (that is their stored form);
 * NativePath turns them into '/' paths before any open. Writes go to a
 * temporary file that is renamed over the target, so a crash mid-save never
 * leaves a half-written file. Paths that come from data files or the editor
 * and are written to must pass IsSafeAssetPath first.
 */
#include <fstream>
#include <string>

class FileSystem {
public:
    // '\' becomes '/'; nothing else changes (names keep their case).
    static std::string NativePath(const std::string& path);

    static bool Exists(const std::string& path);
    static bool OpenRead(std::ifstream& stream, const std::string& path,
                         std::ios::openmode mode = std::ios::in);
    static bool ReadAll(const std::string& path, std::string& out);

    // Writes content to a new temporary file beside path (created
    // exclusively, never through a link, flushed to disk) and renames it
    // over path. Returns false (and leaves path untouched) when any step
    // fails. Temporary files a killed save left behind are never reused.
    static bool WriteAtomic(const std::string& path, const std::string& content);

    // Removes, below folder, the temporary files WriteAtomic names (target
    // + ".tmp.<pid>.<count>.<random>") that a killed save left behind; only
    // one copy of the program runs, so none of them is being written.
    // Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder);
    static bool IsWriteTemporaryName(const std::string& fileName);

    // True for a relative path below "assets/" that never climbs with "..".
    // Either separator is accepted.
    static bool IsSafeAssetPath(const std::string& path);
};
