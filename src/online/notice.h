#pragma once

#include <string>

namespace corvane {

// Something the backend has to tell the player, in the shared alert popup.
struct Notice {
    std::string title;
    std::string text;
    std::string picture = "qz2logo";
};

}  // namespace corvane
