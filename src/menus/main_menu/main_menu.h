/*
 * Declares the function that registers the main menu's scene with the engine.
 */
#pragma once

namespace corvane {

struct Services;

void addMainMenuScene(const Services& services);

}  // namespace corvane
