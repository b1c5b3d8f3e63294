/*
 * Converts a series index to its string and back, and keeps the current one in the settings.
 * Reading it back takes only the string and the mod key; makeCurrent writes the two separate
 * numbers beside them.
 */
#include "rules/series_index.h"

#include "engine/core/text.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::string_view eventSuffix = "EVENT";

}  // namespace

std::optional<SeriesIndex> SeriesIndex::parse(std::string_view text, std::string_view modKey) {
    const bool isEvent = text.ends_with(eventSuffix);
    const std::string_view digits = text.substr(0, text.size() - (isEvent ? eventSuffix.size() : 0));
    if (digits.size() < 2 || digits.size() > 3) return std::nullopt;

    const auto first = parseInt(digits.substr(0, 1));
    const auto rest = parseInt(digits.substr(1));
    // A negative rest must be refused here, since "1-5" would survive the comparison with text()
    // below.
    if (!first || !rest || *rest < 0) return std::nullopt;

    // Numbers are never padded, so "103" cannot be sub-series 3 of menu 1.
    const bool isMod = digits.size() == 3 && digits.starts_with("10");
    SeriesIndex index = isEvent ? event(*first, *rest) : isMod ? mod(modKey, *rest) : builtIn(*first, *rest);
    // Writing the index out again rejects padding: "512" gives menu 5, number 12 and matches, but
    // "103EVENT" gives event 1, chapter 3, whose text is "13EVENT".
    if (index.text() != text) return std::nullopt;
    return index;
}

std::optional<SeriesIndex> SeriesIndex::current(const Settings& settings) {
    return parse(settings.get(keys::currentSeriesIndex), settings.get(keys::currentModSeries));
}

void SeriesIndex::makeCurrent(Settings& settings) const {
    settings.set(keys::currentSeriesIndex, text());
    settings.set(keys::currentSeries, menu);
    settings.set(keys::currentSubseries, subseries);
    if (kind == Kind::Mod) {
        settings.set(keys::currentModSeries, modKey);
    } else {
        // A key left from an earlier mod would make fieldCarset pick that mod's cars for a single
        // race.
        settings.erase(keys::currentModSeries);
    }
}

std::string SeriesIndex::text() const {
    std::string text = std::to_string(menu) + std::to_string(subseries);
    if (kind == Kind::Event) text += eventSuffix;
    return text;
}

}  // namespace corvane
