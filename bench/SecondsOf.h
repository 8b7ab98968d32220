#pragma once
// The wall time of one piece of work, for benchmarks that time two things
// turn about in one loop and report their ratio.
#include <chrono>
#include <functional>

inline double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
