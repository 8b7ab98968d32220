#pragma once
/*
 * PeakEnvelope: how loud a sound can still get from a place in it on. Built
 * once from the decoded samples, it answers with the largest sample size
 * (0..1) from a frame to the end, in steps of a block of frames, so that the
 * mix limiter can tell what the playing sounds may still add up to.
 */
#include <cstdint>
#include <vector>

class PeakEnvelope {
public:
    static constexpr uint64_t kBlockFrames = 256;

    PeakEnvelope() = default;
    explicit PeakEnvelope(const std::vector<int16_t>& pcm);

    // The largest size from the block holding frame on (0 past the end).
    float From(uint64_t frame) const;
    float Whole() const { return From(0); }

private:
    // For each block: the largest size in it and every block after it.
    std::vector<float> mRemaining;
};
