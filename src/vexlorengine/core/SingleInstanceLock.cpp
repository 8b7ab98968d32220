#include "vexlorengine/core/SingleInstanceLock.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceLock::SingleInstanceLock(const std::string& name) : mPath(LockPath(name)) {}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

std::string SingleInstanceLock::LockPath(const std::string& name) {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir != nullptr && runtimeDir[0] != '\0') {
        return std::string(runtimeDir) + "/" + name + ".lock";
    }
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

bool SingleInstanceLock::Acquire() {
    if (mFd >= 0) return true;
    // O_NOFOLLOW: a link planted at the lock path must not redirect us.
    mFd = open(mPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mFd < 0) {
        // Without a lock file the rule cannot be enforced; running beats refusing to start.
        std::printf("Warning: Couldn't open the single-instance lock file %s\n", mPath.c_str());
        return true;
    }
    if (flock(mFd, LOCK_EX | LOCK_NB) != 0) {
        close(mFd);
        mFd = -1;
        return false;
    }
    return true;
}

void SingleInstanceLock::Release() {
    if (mFd < 0) return;
    flock(mFd, LOCK_UN);
    close(mFd);
    mFd = -1;
}
