#pragma once

namespace corvane {

struct Services;

// The player's cars, which is also where the car for a race is chosen.
void addGarageScene(const Services& services);
void addPaintBoothScene(const Services& services);

}  // namespace corvane
