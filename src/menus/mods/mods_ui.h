/*
 * Declares the entry point for the mods scene, which takes the shared services.
 */
#pragma once

namespace corvane {

struct Services;

void addModsScene(const Services& services);

}  // namespace corvane
