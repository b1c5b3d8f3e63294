#pragma once

namespace corvane {

class RaceRunner;

// Gives a race scene its cars' damage and, unless nothing can be heard, its sound.
void addRaceEffects(RaceRunner& runner);

}  // namespace corvane
