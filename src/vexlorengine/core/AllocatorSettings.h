#pragma once
/*
 * AllocatorSettings: how the C library's allocator is set up for the
 * engine, once at start-up (and by the benchmarks that time level loads as
 * the game does them).
 *
 * A level comes and goes as millions of small blocks: its parsed document
 * and then its objects. glibc's fast bins keep freed small blocks unmerged
 * and merge them all at once at some later large allocation, when they are
 * long out of the cache; that merging was up to a fifth of what a large
 * load costs beyond its parse and half of an unload. Without fast bins each
 * block merges as it is freed. Blocks freed and taken again soon still go
 * through the allocator's per-thread cache.
 */
class AllocatorSettings {
public:
    static void Apply();
};
