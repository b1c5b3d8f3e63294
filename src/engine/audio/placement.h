#pragma once

#include "engine/core/geometry.h"

namespace corvane {

// Where a sound comes from, and how much that matters. Distances are in world units, speeds in units per second.
struct SoundPlacement {
    Vec3 position{0};
    Vec3 velocity{0};
    // 0 is plain stereo wherever the source is; 1 pans and fades with its position. Only mono clips are placed.
    float spatialBlend = 0;
    // 0 to 1: how much of the pitch shift of a passing source is heard.
    float dopplerLevel = 1;
    // The volume falls in a straight line from full, one unit from the listener, to nothing here.
    float maxDistance = 500;
};

struct AudioListener {
    // Nothing is heard while this is off, though the sounds run on.
    bool enabled = true;
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 forward{0, 0, 1};
    // Towards the right loudspeaker.
    Vec3 right{1, 0, 0};
};

}  // namespace corvane
