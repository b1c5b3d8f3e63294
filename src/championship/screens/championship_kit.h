#pragma once

#include "catalogue/car_names.h"
#include "ui_kit/kit.h"

namespace corvane {
class DriverNames;
}

// The pieces that the screens around a race share.
namespace corvane::ui {

// The chosen car on asphalt(), as the picture `name`.
Node<Widget> chosenCarOnTrack(const DriverNames& cars, std::string name);

// Gives the label of a header() another name.
Node<Widget> withTitleNamed(std::string name, Node<Widget> header);

// A prize on show: the car "PartsCar" above the text "PartsTitle". Both grow in after `animOffset`.
Node<Widget> prizeCard(const DriverNames& cars, const PaintId& paint, std::string_view text, int animOffset = 0);

}  // namespace corvane::ui
