/*
 * Converts stored paths to '/' form and does whole-file reads and writes on POSIX descriptors.
 * ReadAll runs ReadInto up to twice, once into a buffer sized from the file and once for whatever
 * is left. WriteAtomic chains CreateTemporary, WriteAllTo, a flush, the rename and SyncFolderOf,
 * and that order is what keeps the old file whole until the new one is complete.
 * RemoveStaleTemporaries finds leftovers by name, so the pattern built in CreateTemporary and the
 * one parsed in IsWriteTemporaryName must change together.
 */
#include "vexlorengine/core/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Reads until the end of the file, or until text is full when stopAtFull.
bool ReadInto(int fd, std::string& text, std::size_t& filled, bool stopAtFull) {
    char chunk[1 << 16];
    for (;;) {
        // Room left inside text is filled in place; once it is used up, bytes go through chunk and
        // are appended, which keeps filled equal to text.size().
        const bool direct = filled < text.size();
        if (!direct && stopAtFull) return true;
        char* target = direct ? &text[filled] : chunk;
        const std::size_t room = direct ? text.size() - filled : sizeof(chunk);
        const ssize_t got = ::read(fd, target, room);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (direct) {
            filled += static_cast<std::size_t>(got);
        } else {
            text.append(chunk, static_cast<std::size_t>(got));
            filled = text.size();
        }
    }
}

}  // namespace

bool FileSystem::ReadAll(const std::string& path, std::string& out) {
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Sized from the file once instead of growing a stream buffer: a level
    // can be a hundred megabytes. A file that grows meanwhile is read on.
    std::string text;
    std::size_t filled = 0;
    struct stat info;
    bool ok = true;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        text.resize(static_cast<std::size_t>(info.st_size));
        ok = ReadInto(fd, text, filled, true);
        // A file that shrank after fstat ends early: 10 bytes promised and 7 read leave 7, not
        // three trailing zero bytes.
        text.resize(filled);
    }
    // With text exactly full, this pass appends through chunk. It also reads files that have no
    // usable size, such as pipes or /proc entries reporting 0.
    if (ok) ok = ReadInto(fd, text, filled, false);
    ::close(fd);
    if (!ok) return false;
    // out changes only here, so a failed read leaves the caller's string as it was.
    out.swap(text);
    return true;
}

namespace {

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAllTo(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new file beside target that nobody else can have planted: a fresh name,
// created exclusively, never through a symbolic link.
int CreateTemporary(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned> sCounter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::random_device random;
        // Being in the target's folder keeps the rename within one file system. For a.json,
        // process 42, counter 0 and random 7 the name is a.json.tmp.42.0.7.
        temporary = target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(sCounter++) + "." +
                    std::to_string(random());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another draw; other errors, such as a missing folder,
        // go back to the caller at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// After the rename the new directory entry itself must reach the disk.
void SyncFolderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileSystem::WriteAtomic(const std::string& path, const std::string& content) {
    const std::string target = NativePath(path);
    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) return false;
    // Flushed before the rename, so a power loss never leaves an empty file
    // behind a save that reported success.
    const bool written = WriteAllTo(fd, content) && ::fsync(fd) == 0;
    // Closed even when writing failed, so the descriptor does not leak; some file systems report a
    // write error only at this point.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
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
        // The whole component must be "..": "assets/a/../b" is refused while "assets/a..b" passes.
        if (native.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

namespace {
bool AllDigits(const std::string& text, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}
}  // namespace

bool FileSystem::IsWriteTemporaryName(const std::string& fileName) {
    // The last marker counts, since the target's own name may contain ".tmp." as well; with
    // nothing before the marker there is no target name.
    const std::size_t marker = fileName.rfind(".tmp.");
    if (marker == std::string::npos || marker == 0) return false;
    const std::size_t first = marker + 5;
    const std::size_t second = fileName.find('.', first);
    if (second == std::string::npos) return false;
    const std::size_t third = fileName.find('.', second + 1);
    if (third == std::string::npos) return false;
    // The third number must reach the end of the name, so "a.tmp.1.2.3" matches but
    // "a.tmp.1.2.3.bak" does not.
    return AllDigits(fileName, first, second) && AllDigits(fileName, second + 1, third) &&
           AllDigits(fileName, third + 1, fileName.size());
}

int FileSystem::RemoveStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    // Links are neither followed into nor removed through.
    fs::recursive_directory_iterator it(NativePath(folder), fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        // is_regular_file looks through a link at its target, hence the separate symlink test.
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
        if (!IsWriteTemporaryName(it->path().filename().string())) continue;
        // Failures here go to statusError, so a file that cannot be removed is not counted and
        // does not end the walk.
        if (fs::remove(it->path(), statusError)) ++removed;
    }
    return removed;
}
