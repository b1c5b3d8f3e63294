#pragma once

namespace corvane {

// The dashboard's readouts, refreshed every step. The lap times are in DirectorState.
struct Dashboard {
    bool shown = false;   // with the controls: from the green flag until the player's race is over
    int currentGear = 1;  // 1 to 4, and 0 for "NO GEAR" after a wreck
    float engineRevs = 0;
    float enginePitch = 0;
    float speedoSpeed = 0;  // 0 after a wreck
    float engineTemp = 210;
    bool hot = false;
    // How much of each bar is lit, from 0 to 1.
    float revBar = 0;
    float draftBar = 0;
};

// What only the player's car has. Movement keeps it; the rest is the first car of the field.
struct PlayerState {
    Dashboard dashboard;
    bool brakesOn = false;
    bool steering = false;
    bool steersWhileHeld = false;  // otherwise one lane a tap
    int totalWreckers = 0;         // every car that has wrecked since the start or restart
    float wreckDamage = 0;
    float overspeed = 0;  // won by drafting at the top speed; it survives a restart
};

}  // namespace corvane
