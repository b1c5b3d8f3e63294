#pragma once

// What a finishing place earns. Places count from 0.
namespace corvane {

// Championship points. Only places 0 to 49 are in the tables; any other earns nothing.
class RacePoints {
public:
    RacePoints() = delete;

    static int placePoints(int place);
    // The older scale, which falls from 185 to 13.
    static int legacyPoints(int place);
};

class PrizeMoney {
public:
    PrizeMoney() = delete;

    // A place before the first counts as the first, one beyond the 43rd as the 43rd.
    static int getPrizeMoney(int position);
};

}  // namespace corvane
