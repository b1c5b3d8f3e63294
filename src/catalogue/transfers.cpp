/*
 * Erases the four custom settings of each car number from 0 to carNumberCount - 1, without
 * checking whether such a car exists.
 */
#include "catalogue/transfers.h"

#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {

void eraseTransfers(Settings& settings, std::string_view carset) {
    for (CarId car{std::string(carset), 0}; car.number < carNumberCount; ++car.number) {
        settings.erase(keys::customDriver(car), keys::customTeam(car), keys::customManufacturer(car),
                       keys::customNumber(car));
    }
}

}  // namespace corvane
