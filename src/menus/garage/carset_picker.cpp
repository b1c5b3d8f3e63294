/*
 * Builds the grid from which the player picks a carset, the built-in ones first and then the mods
 * listed in the settings. The caller's tally decides which cars count, so the same picker can show
 * owned or eligible cars. A tap hands the carset's key to setSeries; closing the picker is left to
 * the caller.
 */
#include "menus/garage/carset_picker.h"

#include <fmt/core.h>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "catalogue/mods_list.h"
#include "save/keys/store.h"
#include "save/settings.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;

constexpr Vec2 tileSize{172, 150};

// It shows a car that counts, if there is one.
Node<Button> carsetTile(const DriverNames& cars, const std::string& carset, std::string_view title,
                        const CarsetTally& tally) {
    const std::vector<CarId> all = cars.getCars(carset);
    std::vector<CarId> counted;
    std::ranges::copy_if(all, std::back_inserter(counted), tally.counts);

    // A carset with no car that counts is faded but can still be opened.
    auto art = stack().alpha(counted.empty() ? 0.35F : 1);
    if (all.empty()) {
        art->append(icon("folder", 44));
    } else {
        art->append(carPicture(cars, carLook(cars, counted.empty() ? all.front() : counted.front())));
    }
    // With 3 of 40 cars counted and the word "owned" this reads "3/40 owned".
    const std::string count = fmt::format("{}/{} {}", counted.size(), all.size(), tally.word);
    return button(column({.gap = 4, .padding = 10}, label(title, look::subheading.centered()).height(28),
                         std::move(art).grow(), label(count, look::caption.centered()).height(20)));
}

}  // namespace

std::string carsetTitle(const DriverNames& cars, const std::string& carset) {
    if (DriverNames::isOfficialSeries(carset)) return std::string(DriverNames::getSeriesNiceName(carset));
    // A mod without a nice name is shown by its key.
    return cars.mods().getSeriesNiceName(carset).value_or(carset);
}

Node<Widget> carsetPicker(const DriverNames& cars, std::string_view shown, const CarsetTally& tally,
                          const std::function<void(const std::string&)>& setSeries) {
    auto tiles = grid({.gap = 10, .cell = tileSize});
    const auto addTile = [&](const std::string& carset, std::string_view title) {
        tiles->append(carsetTile(cars, carset, title, tally)
                          .name(carset)
                          .background(carset == shown ? look::markedRow : look::tile)
                          .onClick([setSeries, carset] { setSeries(carset); }));
    };
    for (const Carset& carset : builtInCarsets()) addTile(std::string(carset.key), carset.displayName);
    for (const ModCarset& mod : parseModCarsets(cars.settings().get(keys::modsList))) addTile(mod.key, mod.displayName);
    return scroll(std::move(tiles));
}

}  // namespace corvane
