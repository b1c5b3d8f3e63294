#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/car_names.h"

namespace corvane {

// One offer of the store: three parts of a car, or one of its alt paints.
struct StorePick {
    std::string entry;
    PaintId paint;

    // Reads a bare number of the "cup20" carset, a car key or an alt paint's id. The car need not exist.
    static std::optional<StorePick> parse(std::string_view entry);

    bool isAlt() const { return paint.alt != stockPaint; }
};

}  // namespace corvane
