/*
 * Reduces the samples to one peak per block, then sweeps backwards so that each block also covers
 * all later ones.
 */
#include "vexlorengine/audioengine/PeakEnvelope.h"

#include <algorithm>
#include <cstdlib>

PeakEnvelope::PeakEnvelope(const std::vector<int16_t>& pcm) {
    const std::size_t blocks = (pcm.size() + kBlockFrames - 1) / kBlockFrames;
    mRemaining.assign(blocks, 0.0f);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const float size = static_cast<float>(std::abs(static_cast<int>(pcm[i]))) / 32767.0f;
        float& block = mRemaining[i / kBlockFrames];
        block = std::max(block, size);
    }
    // Block peaks 0.2, 0.9, 0.4 become 0.9, 0.9, 0.4.
    for (std::size_t b = blocks; b-- > 1;) mRemaining[b - 1] = std::max(mRemaining[b - 1], mRemaining[b]);
}

float PeakEnvelope::From(uint64_t frame) const {
    const uint64_t block = frame / kBlockFrames;
    // The sample -32768 divided by 32767 slightly exceeds 1, hence the cap.
    return block < mRemaining.size() ? std::min(1.0f, mRemaining[block]) : 0.0f;
}
