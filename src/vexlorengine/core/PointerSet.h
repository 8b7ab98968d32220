#pragma once
/*
 * PointerSet: a set of addresses in one flat table (open addressing, linear
 * probing), for asking whether an address is still in it after the object
 * there may have been freed. Adding and erasing allocate nothing but a
 * larger table now and then, so a level's thousands of colliders or
 * renderables can come and go without a heap block each.
 *
 * The table is never made smaller: it keeps the size the largest level
 * needed. Null is never a member.
 */
#include <cstddef>
#include <vector>

class PointerSet {
public:
    // True when the address was not in the set yet.
    bool Insert(const void* address);
    // True when the address was in the set.
    bool Erase(const void* address);
    bool Contains(const void* address) const;
    std::size_t Size() const { return mCount; }
    // Empties the set; the table keeps its size.
    void Clear();
    // The set of exactly these addresses (nulls left out).
    template <class Iterator> void Assign(Iterator first, Iterator last) {
        Clear();
        for (; first != last; ++first) Insert(*first);
    }

private:
    static constexpr std::size_t kFirstCapacity = 64;

    std::size_t HomeOf(const void* address) const;
    // The slot holding address, or the empty slot that ends its run.
    std::size_t FindSlot(const void* address) const;
    void Grow();

    std::vector<const void*> mSlots;
    std::size_t mCount = 0;
};
