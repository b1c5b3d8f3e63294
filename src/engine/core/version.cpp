/*
 * Answers the text of the CORVANE_VERSION macro, fixed at compile time.
 */
#include "engine/core/version.h"

namespace corvane {

std::string_view applicationVersion() {
    return CORVANE_VERSION;
}

}  // namespace corvane
