#pragma once

#include <string_view>

namespace corvane {

// The part of a body that never dents, in fractions of the body along its local x (width) and z (height).
struct CockpitZone {
    float widthFrac = 0;
    float heightFrac = 0;
    float centerX = 0.5F;
    float centerZ = 0.5F;
    // The band around it over which denting fades in.
    float falloffFrac = 0.15F;

    bool operator==(const CockpitZone&) const = default;
};

namespace CockpitZones {

inline constexpr CockpitZone None{};

constexpr CockpitZone Get(std::string_view seriesPrefix) {
    if (seriesPrefix == "cup20")
        return {.widthFrac = 0.26F, .heightFrac = 0.34F, .centerZ = 0.46F, .falloffFrac = 0.14F};
    if (seriesPrefix == "arc25")
        return {.widthFrac = 0.26F, .heightFrac = 0.36F, .centerZ = 0.48F, .falloffFrac = 0.14F};
    if (seriesPrefix == "irl23" || seriesPrefix == "irl24") {
        return {.widthFrac = 0.16F, .heightFrac = 0.22F, .falloffFrac = 0.12F};
    }
    return None;
}

}  // namespace CockpitZones

}  // namespace corvane
