#include "vexlorengine/audioengine/PeakEnvelope.h"

#include <gtest/gtest.h>

// The limiter asks how loud a sound can still get from where it plays: a
// loud sample counts until the block that holds it has passed.
TEST(PeakEnvelopeTest, GivesTheLoudestSampleStillToCome) {
    std::vector<int16_t> pcm(3 * PeakEnvelope::kBlockFrames, 3277);  // 0.1
    pcm[PeakEnvelope::kBlockFrames + 10] = -32767;                    // full size, in the second block
    const PeakEnvelope peaks(pcm);
    struct Case {
        uint64_t frame;
        float peak;
    };
    const uint64_t block = PeakEnvelope::kBlockFrames;
    for (const Case& c : {Case{0, 1.0f}, Case{block + 10, 1.0f}, Case{2 * block - 1, 1.0f}, Case{2 * block, 0.1f},
                          Case{3 * block - 1, 0.1f}, Case{3 * block, 0.0f}, Case{100 * block, 0.0f}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(peaks.From(c.frame), c.peak, 1e-4f);
    }
    EXPECT_EQ(PeakEnvelope().Whole(), 0.0f) << "an empty sound adds nothing";
}
