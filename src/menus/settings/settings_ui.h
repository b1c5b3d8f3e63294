/*
 * Declares the function that adds the settings scene to the engine.
 */
#pragma once

namespace corvane {

struct Services;

void addSettingsScene(const Services& services);

}  // namespace corvane
