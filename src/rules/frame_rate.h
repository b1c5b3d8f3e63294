#pragma once

namespace corvane {

// The frames a second that a stored "FPSLimit" asks for.
constexpr int frameRateFor(int fpsLimit) {
    return fpsLimit == 1 ? 30 : fpsLimit == 3 ? 120 : 60;
}

}  // namespace corvane
