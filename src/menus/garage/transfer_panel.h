#pragma once

#include <functional>

#include "engine/ui/layout.h"
#include "menus/garage/transfer_rules.h"

namespace corvane {

class AlertManager;
class Settings;

// "Driver", "Manufacturer", "Team" or "Number".
std::string_view transferWord(TransferKind kind);
// The label "<word>Name", with what a transfer of that kind would replace.
ui::Node<Label> currentOptionLabel(const DriverNames& cars, const CarId& car, TransferKind kind);
// "1/3 Used Transfers"
std::string usedTransfersText(const Settings& settings);

// The options of one kind of transfer, and the button that confirms the one picked. A refusal goes to `alerts`.
ui::Node<Widget> transferPanel(const DriverNames& cars, const CarId& car, TransferKind kind, AlertManager& alerts,
                               std::function<void()> onTransferred);

}  // namespace corvane
