/*
 * Reads one store entry into the paint it offers, keeping the trimmed text beside it. Trimming
 * comes first because paintOf() judges a bare number by its length.
 */
#include "catalogue/store_pick.h"

#include "engine/core/text.h"

namespace corvane {
namespace {

constexpr std::string_view bareNumberCarset = "cup20";
constexpr std::size_t longestBareNumber = 2;

std::optional<PaintId> paintOf(std::string_view entry) {
    if (entry.find("livery") != std::string_view::npos) return parseAltPaintId(entry);
    // "7" is looked up as "cup207", while a three-character entry must already be a full key.
    const std::string_view carset = entry.size() <= longestBareNumber ? bareNumberCarset : "";
    const auto car = parseCarKey(std::string(carset).append(entry));
    return car ? std::optional(PaintId{*car}) : std::nullopt;
}

}  // namespace

std::optional<StorePick> StorePick::parse(std::string_view entry) {
    entry = trim(entry);
    const auto paint = paintOf(entry);
    return paint ? std::optional(StorePick{std::string(entry), *paint}) : std::nullopt;
}

}  // namespace corvane
