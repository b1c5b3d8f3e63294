/*
 * Converts track types to words and back, with the words spelt only in trackTypeWord, which
 * parsing tries for each type in turn.
 */
#include "rules/circuit_layout.h"

namespace corvane {

std::string_view trackTypeWord(TrackType type) {
    switch (type) {
        case TrackType::Plate: return "Plate";
        case TrackType::Mid: return "Mid";
        case TrackType::Short: return "Short";
        case TrackType::Large: return "Large";
        case TrackType::Alt: return "Alt";
    }
    return {};
}

std::optional<TrackType> parseTrackType(std::string_view word) {
    using enum TrackType;
    // A new type must also join this list to be parsed.
    for (const TrackType type : {Plate, Mid, Short, Large, Alt}) {
        if (trackTypeWord(type) == word) return type;
    }
    return std::nullopt;
}

}  // namespace corvane
