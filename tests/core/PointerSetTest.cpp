#include "vexlorengine/core/PointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_set>

namespace {

const void* AddressOf(std::size_t i) { return reinterpret_cast<const void*>(uintptr_t{0x7f0000001000} + 48 * i); }

}  // namespace

// Random inserts and erases over a small pool of addresses, so runs form,
// wrap round the table's end and break up as entries go, while the table
// grows: the set must answer exactly as the standard one does.
TEST(PointerSetTest, AnswersAsAStandardSetThroughInsertsErasesAndGrowth) {
    for (const std::size_t pool : {std::size_t{3}, std::size_t{40}, std::size_t{700}}) {
        SCOPED_TRACE(pool);
        PointerSet set;
        std::unordered_set<const void*> reference;
        std::mt19937 random(7);
        for (int step = 0; step < 20000; ++step) {
            const void* address = AddressOf(random() % pool);
            // More inserts than erases early on, the other way round later.
            const bool insert = random() % 100 < (step < 10000 ? 70u : 30u);
            if (insert) {
                ASSERT_EQ(reference.insert(address).second, set.Insert(address));
            } else {
                ASSERT_EQ(reference.erase(address) != 0, set.Erase(address));
            }
            ASSERT_EQ(reference.size(), set.Size());
            if (step % 97 == 0) {
                for (std::size_t i = 0; i < pool; ++i) {
                    ASSERT_EQ(reference.count(AddressOf(i)) != 0, set.Contains(AddressOf(i))) << "address " << i;
                }
            }
        }
    }
}

TEST(PointerSetTest, NullAndAnEmptySetHoldNothing) {
    PointerSet set;
    EXPECT_FALSE(set.Contains(AddressOf(1)));
    EXPECT_FALSE(set.Erase(AddressOf(1)));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_EQ(0u, set.Size());
    EXPECT_TRUE(set.Insert(AddressOf(1)));
    EXPECT_FALSE(set.Erase(nullptr));
    EXPECT_TRUE(set.Erase(AddressOf(1)));
    EXPECT_FALSE(set.Contains(AddressOf(1)));
}
