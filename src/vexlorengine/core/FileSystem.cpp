#include "vexlorengine/core/FileSystem.h"

#include <cstdio>
#include <sstream>
#include <sys/stat.h>

std::string FileSystem::NativePath(const std::string& path) {
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

bool FileSystem::Exists(const std::string& path) {
    struct stat info;
    return stat(NativePath(path).c_str(), &info) == 0;
}

bool FileSystem::OpenRead(std::ifstream& stream, const std::string& path,
                          std::ios::openmode mode) {
    stream.open(NativePath(path), mode);
    return stream.is_open();
}

bool FileSystem::ReadAll(const std::string& path, std::string& out) {
    std::ifstream stream;
    if (!OpenRead(stream, path, std::ios::in | std::ios::binary)) return false;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return false;
    out = text.str();
    return true;
}

bool FileSystem::WriteAtomic(const std::string& path, const std::string& content) {
    const std::string target = NativePath(path);
    const std::string temporary = target + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::out | std::ios::binary | std::ios::trunc);
        if (!stream.is_open()) return false;
        stream << content;
        stream.flush();
        if (!stream.good()) {
            stream.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool FileSystem::IsSafeAssetPath(const std::string& path) {
    const std::string native = NativePath(path);
    if (native.rfind("assets/", 0) != 0) return false;
    // Refuse any ".." component, wherever it stands.
    std::size_t start = 0;
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos) end = native.size();
        if (native.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
