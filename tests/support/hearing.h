#pragma once

#include <span>
#include <vector>

namespace corvane::test {

// What a loopback output gave, and ways to measure it.
class Recording {
public:
    // Pairs of left and right samples.
    void append(std::span<const float> stereo);

    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    float peak() const;
    // Root mean square, of both sides or of one.
    float level() const;
    static float level(std::span<const float> side);
    // The largest difference between neighbouring samples: a click stands out in it.
    static float largestStep(std::span<const float> side);
    // The strongest frequency between the two, to the nearest hertz.
    int strongestHertz(int from, int to) const;

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace corvane::test
