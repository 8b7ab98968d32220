#include "vexlorengine/core/AllocatorSettings.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <memory>
#include <vector>

namespace {

TEST(AllocatorSettingsTest, FreedSmallBlocksMergeAtOnceInsteadOfWaitingInFastBins) {
    AllocatorSettings::Apply();
    // Every other block freed, so none can merge into its neighbours' space
    // by lying next to the top of the heap.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 20000; ++i) blocks.emplace_back(new char[48]);
    for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i].reset();
    EXPECT_EQ(mallinfo2().fsmblks, 0u);
}

}  // namespace
