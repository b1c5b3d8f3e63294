/*
 * Decides whether a car may take a new driver, manufacturer, team or number, and stores the
 * change. confirmTransfer() checks the tokens, then has refusalOf() compare the option with the
 * other cars of the carset and with what the car has now; after that it writes the setting and
 * takes one token. Options are compared as text, so transferOptions() and currentOption() have to
 * spell the same value alike.
 */
#include "menus/garage/transfer_rules.h"

#include <algorithm>

#include "catalogue/car_look.h"
#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

using enum TransferKind;

// A paint's substitute driver is not under contract, so only the car's regular driver counts.
bool drives(const DriverNames& cars, const std::string& driver, const CarId& car) {
    const std::string contracted = cars.getName(car).value_or("");
    if (!DriverNames::isOfficialSeries(car.carset)) {
        logLine("{}Driver: {}", cars.settings().has(keys::customDriver(car)) ? "Custom " : "", contracted);
    }
    if (contracted == driver) logLine("Oops! That's a dupe");
    return contracted == driver;
}

bool optionAvailable(const DriverNames& cars, const CarId& car, const Transfer& transfer) {
    // Several cars may share a manufacturer or a team, so these two kinds are not compared with
    // other cars.
    if (transfer.kind != Driver && transfer.kind != Number) return true;
    if (transfer.kind == Driver) logLine("Is this transfer allowed?");
    return std::ranges::none_of(cars.getCars(car.carset), [&](const CarId& other) {
        // The car's own value is passed over here, so that refusalOf() can answer with the message
        // for an unchanged option.
        if (other == car) return false;
        return transfer.kind == Driver ? drives(cars, transfer.option, other)
                                       : transfer.option == currentOption(cars, other, Number);
    });
}

std::optional<Refusal> refusalOf(const DriverNames& cars, const CarId& car, const Transfer& transfer) {
    if (!optionAvailable(cars, car, transfer)) {
        // The kind is Driver or Number here, since optionAvailable() accepts the other two, so two
        // messages are enough.
        if (transfer.kind == Number) {
            return Refusal{"Number Already In Use",
                           "#" + transfer.option + " is already in use on another car in this series."};
        }
        return Refusal{"Driver Unavailable",
                       transfer.option +
                           " is already contracted to drive another car in the series. The driver needs "
                           "to be made available first to be able to sign the new contract."};
    }
    // An option equal to the present one is refused below, so no token is spent on a transfer that
    // changes nothing.
    if (transfer.option != currentOption(cars, car, transfer.kind)) return std::nullopt;
    switch (transfer.kind) {
        case Driver:
            return Refusal{"Driver Already Contracted", "This driver is already contracted to drive this car!"};
        case Manufacturer:
            return Refusal{"Car Already Contracted", "This car is already contracted to ths manufacturer!"};
        case Team: return Refusal{"Car Already Contracted", "This car is already owned by this team!"};
        case Number: break;
    }
    return Refusal{"Number Already In Use", "This car is already running with this number!"};
}

}  // namespace

std::vector<std::string> transferOptions(const DriverNames& cars, TransferKind kind) {
    switch (kind) {
        case Driver: return cars.getDriverPool();
        case Manufacturer: return DriverNames::getManufacturerPool();
        case Team: return DriverNames::getTeamPool();
        case Number: break;
    }
    std::vector<std::string> numbers;
    numbers.reserve(carNumberCount);
    // Plain decimal text, "7" and not "07", as currentOption() returns it; the comparisons of
    // numbers rely on this.
    for (int number = 0; number < carNumberCount; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

std::string currentOption(const DriverNames& cars, const CarId& car, TransferKind kind) {
    switch (kind) {
        // This is the driver of the car's present look, whereas drives() asks getName() about the
        // other cars.
        case Driver: return carLook(cars, car).driver;
        case Manufacturer: return cars.getManufacturer(car).value_or("");
        case Team: return cars.getTeam(car).value_or("");
        case Number: break;
    }
    return std::to_string(carLook(cars, car).number);
}

bool hasTransfersLeft(const Settings& settings) {
    return settings.get(keys::transfersLeft) > 0;
}

std::optional<Refusal> confirmTransfer(const DriverNames& cars, const CarId& car,
                                       const std::optional<Transfer>& transfer) {
    Settings& settings = cars.settings();
    // Tokens come first, so a player without them is told so even before picking an option.
    if (!hasTransfersLeft(settings)) {
        return Refusal{"No Transfers Remaining",
                       "You have used all of your transfer tokens. Level up to earn more, or reset your transfers to "
                       "get them all back."};
    }
    // Nothing is stored in this case, yet the result equals that of a completed transfer, so a
    // caller has to know whether it passed one.
    if (!transfer) return std::nullopt;
    if (auto refusal = refusalOf(cars, car, *transfer)) return refusal;

    switch (transfer->kind) {
        case Driver: settings.set(keys::customDriver(car), transfer->option); break;
        case Manufacturer: settings.set(keys::customManufacturer(car), transfer->option); break;
        case Team: settings.set(keys::customTeam(car), transfer->option); break;
        case Number:
            settings.set(keys::customNumber(car), parseInt(transfer->option).value_or(0));
            logLine("Setting {} as {}", keys::customNumber(car).name, transfer->option);
            break;
    }
    // One token goes after the write, whatever the kind: 3 left become 2. The refusals above
    // return before either change.
    settings.add(keys::transfersLeft, -1);
    return std::nullopt;
}

}  // namespace corvane
