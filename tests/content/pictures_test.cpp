/*
 * The tests tie the names in the catalogue and rule tables to the picture files in the build
 * folder. One gathers the names into a set and decodes a picture for each. The other compares a
 * numbered livery with its blank twin, pixel by pixel, to prove that the decal square computed by
 * the layout code lies over the painted number.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "catalogue/livery_layout.h"
#include "engine/core/files.h"
#include "engine/gfx/image.h"
#include "engine/resources.h"
#include "rules/event_data.h"
#include "rules/series_data.h"
#include "rules/track_data.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

// A name that is not found, a file that cannot be read and bytes that do not decode all end as
// nullopt, so callers cannot tell them apart. The size limit passed to readFile is 16 MiB.
std::optional<Image> loadPicture(std::string_view name) {
    constexpr std::size_t maxBytes = 1 << 24;
    const auto file = Resources(test::buildFolder()).find(name, ".png");
    const auto bytes = file ? readFile(*file, maxBytes) : std::nullopt;
    return bytes ? decodePng(*bytes) : std::nullopt;
}

// A set, because many cars share a manufacturer or rarity icon and each picture needs decoding
// just once.
std::set<std::string> namesInTables() {
    std::set<std::string> names;
    const auto addPaint = [&](const PaintId& paint) {
        names.insert({liveryName(paint.car, paint.alt), blankLiveryName(paint.car, paint.alt)});
    };
    for (const Carset& carset : builtInCarsets()) {
        for (const BuiltInCar& car : carset.cars) {
            addPaint({{std::string(carset.key), car.number}});
            names.insert({manufacturerIconName(car.manufacturer), rarityIconName(car.rarity)});
            names.emplace(DriverNames::getStoreBtnIcon(car.rarity));
        }
    }
    for (const AltPaint& paint : AltPaints::all()) addPaint(paint.id());
    for (int number = 0; number < carNumberCount; ++number) names.insert(numberDecalName(number));
    for (const Circuit& circuit : TrackData::circuits()) names.emplace(circuit.picture);
    for (const SeriesMenu& menu : SeriesData::menus()) {
        names.emplace(menu.picture);
        for (const SubSeries& series : menu.subSeries) names.emplace(series.picture);
    }
    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        names.emplace(event.picture);
        for (const Chapter& chapter : event.builtInChapters) {
            names.emplace(chapter.picture);
            names.emplace(chapter.playerCar);
            // A prize that does not parse as a paint id is skipped here, since it names no livery
            // to look for.
            if (const auto prize = parseAltPaintId(chapter.setPrize)) addPaint(*prize);
        }
    }
    names.erase("");
    return names;
}

TEST(Pictures, EveryNameInTheTablesIsAPictureThatDecodes) {
    // EXPECT lets the loop go on after a failure, so one run lists all the broken names.
    for (const std::string& name : namesInTables()) EXPECT_TRUE(loadPicture(name)) << name;
}

TEST(Pictures, ThePaintedNumberStandsWhereTheDecalGoes) {
    for (const Carset& carset : builtInCarsets()) {
        const CarId car{std::string(carset.key), carset.cars.back().number};
        const Image numbered = loadPicture(liveryName(car)).value();
        const Image blank = loadPicture(blankLiveryName(car)).value();
        // The livery's rectangle starts at 0, 0 and has its full size, so the spot comes out in
        // the same pixel coordinates that the loops below use.
        const Rect spot = decalSpot(carset.decal, {0, 0, liveryWidth, liveryHeight}).square;
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < liveryHeight; ++y) {
            for (int x = 0; x < liveryWidth; ++x) {
                if (numbered.at(x, y) != blank.at(x, y)) ++(spot.contains(Vec2(x, y)) ? inside : outside);
            }
        }
        // Digits leave gaps, so a fifth of the square is enough: a spot of 20 by 20 needs more
        // than 80 differing pixels.
        EXPECT_GT(inside, spot.width * spot.height / 5) << carset.key;
        // Open-wheelers repeat their number on the sidepods.
        EXPECT_EQ(outside > 0, carset.body == BodyKind::OpenWheeler) << carset.key;
    }
}

}  // namespace
}  // namespace corvane
