#pragma once

#include <optional>
#include <string>
#include <vector>

#include "save/car_id.h"

namespace corvane {

class DriverNames;
class Settings;

enum class TransferKind { Driver, Manufacturer, Team, Number };

struct Transfer {
    TransferKind kind = TransferKind::Driver;
    std::string option;  // one of transferOptions(kind)
};

struct Refusal {
    std::string title;
    std::string text;
};

std::vector<std::string> transferOptions(const DriverNames& cars, TransferKind kind);
// What a transfer of that kind would replace.
std::string currentOption(const DriverNames& cars, const CarId& car, TransferKind kind);
bool hasTransfersLeft(const Settings& settings);
// Stores the transfer and spends a token, or changes nothing and says why. Without a transfer it only checks the
// tokens.
std::optional<Refusal> confirmTransfer(const DriverNames& cars, const CarId& car,
                                       const std::optional<Transfer>& transfer);

}  // namespace corvane
