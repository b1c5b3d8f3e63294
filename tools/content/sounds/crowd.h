#pragma once

#include "dsp.h"

namespace corvane::content {

enum class CrowdMood { Waiting, Cheering };

// A full grandstand, left and right. It loops.
std::vector<Signal> crowd(CrowdMood mood, Random& random);

}  // namespace corvane::content
