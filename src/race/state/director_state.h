#pragma once

#include <optional>

namespace corvane {

// Where the field is on the circuit and in the race. CameraRotate keeps it.
struct DirectorState {
    bool pacing = true;  // until the green flag
    bool cautionOut = false;
    bool overtime = false;
    int lap = 0;      // 0 on the pace lap of a normal start
    int raceEnd = 0;  // the last lap

    int turn = 1;             // the current section, from 1: a straight and the corner after it
    bool onTurn = false;      // in its corner, where the kerb shows
    int straightcounter = 0;  // steps since the section began
    int cornercounter = 0;    // steps into its corner
    // What corners and the start have taken off the whole field's speed.
    float carSpeedOffset = 80;

    float lapTime = 0;
    std::optional<float> fastestRaceLap;
    // This lap against the fastest; none until there is one.
    std::optional<float> calcLapDelta;

    // In degrees, falling by 360 a lap and not wrapped; always 0 when the player has switched the roll off.
    float cameraRoll = 0;
    // Half the height of the view, in world units.
    float cameraSize = 7;
    // The z of the chequered line, once the field has stopped at it.
    std::optional<float> finishLineZ;
    bool tropicono = false;  // a rare decoration at the finish

    float engineVolume = 0;
    float crowdVolume = 0;
};

}  // namespace corvane
