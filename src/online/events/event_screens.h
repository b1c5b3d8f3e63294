/*
 * Registers the events and the challenges screens with the engine.
 */
#pragma once

namespace corvane {

struct Services;

void addEventsScene(const Services& services);
void addChallengesScene(const Services& services);

}  // namespace corvane
