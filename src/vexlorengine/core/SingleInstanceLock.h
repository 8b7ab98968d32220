#pragma once
#include <string>

// Only one copy of the game runs at a time: an exclusive lock on a per-user
// lock file. The kernel drops the lock when the process ends, even on a crash.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const std::string& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another copy holds the lock.
    bool Acquire();
    void Release();

    static std::string LockPath(const std::string& name);

private:
    std::string mPath;
    int mFd = -1;
};
