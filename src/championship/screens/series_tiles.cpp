/*
 * Builds the tiles of the series screen: one kind for a menu, one for a series with its picture,
 * season status and settings. What a click does is left to the caller, through SeriesTileActions
 * or an onClick added later, so nothing here opens a popup or loads a scene. The player's level
 * decides whether a lock covers the picture and whether a series tile is a button at all.
 */
#include "championship/screens/series_tiles.h"

#include <fmt/core.h>

#include "catalogue/mod_data.h"
#include "championship/screens/championship_kit.h"
#include "championship/season.h"
#include "ui_kit/services.h"

namespace corvane::ui {
namespace {

constexpr float buttonSize = 48;
constexpr float carMargin = 16;

// Made for each picture that can be locked, but active only below the minimum: with a minimum of
// 5, level 4 sees the lock and level 5 does not.
Node<Widget> lockOverlay(int minLevel, int level) {
    return row({.gap = 10, .justify = Align::Center}, icon("lock", 34, look::ink),
               label(fmt::format("Level {}", minLevel), look::heading))
        .name("Lock")
        .background({.fill = look::ground.faded(0.76F), .radius = 8})
        .active(level < minLevel);
}

Node<Button> popupButton(std::string name, std::string_view iconName, std::function<void()> action) {
    return button(icon(iconName, 26))
        .name(std::move(name))
        .size(buttonSize, buttonSize)
        .background(look::squareButton)
        .onClick(std::move(action));
}

// Hands its own label to the action, so that a popup can rewrite the value on the tile while its
// slider moves.
Node<Button> settingButton(std::string name, std::string_view value, const std::function<void(Label&)>& action) {
    auto text = label(value, look::subheading.sized(22).centered());
    // The reference is to the label itself, not to the local node, and is taken before the node
    // goes into the button. The label sits in the button that calls the action, so it is there at
    // each click.
    Label& caption = *text;
    return button(text)
        .name(std::move(name))
        .padding({6, 0})
        .background(look::squareButton)
        .onClick([action, &caption] { action(caption); });
}

Node<Widget> buttonRow(const Settings& settings, const SeriesOffer& offer, const SeriesTileActions& actions) {
    const std::string difficulty = difficultyText(chosenAILevel(settings, offer));
    const std::string laps = lapsText(chosenLapMultiple(settings, offer));
    // The difficulty gets 3 parts of the free width and the laps 2.
    auto buttons =
        row({.gap = 6}, settingButton("loadDifficultySlider", difficulty, actions.loadDifficultySlider).grow(3),
            settingButton("loadLapsSlider", laps, actions.loadLapsSlider).grow(2));
    // A mod's series has no SubSeries behind it. These two actions need one, so their buttons must
    // not appear without it.
    if (offer.builtIn) {
        buttons->append(popupButton("loadSeriesRequirements", "info", actions.loadSeriesRequirements));
        buttons->append(popupButton("loadEventRewards", "gift", actions.loadEventRewards));
    }
    return std::move(buttons).height(buttonSize);
}

// A season's status takes the place of the hint on what can be raced. Both forms are at least 22
// high, so the pictures of neighbouring tiles keep the same size.
Node<Widget> statusLine(Settings& settings, const SeriesOffer& offer, std::size_t tracks) {
    const std::string status = seasonStatus(settings, offer);
    if (status.empty())
        return label(tracks > 1 ? "Single Race or Championship" : "Single Race", look::caption).height(22);
    return row({.gap = 8}, icon("trophy", 20, look::accent),
               label(status, look::strong.sized(16).colored(look::accent)).grow())
        .minHeight(22);
}

// Only built-in series have a minimum level, so a mod's picture carries no lock.
Node<Widget> seriesPicture(const ModData& mods, const SeriesOffer& offer, int level) {
    if (const SubSeries* series = offer.builtIn) {
        return asphalt().holding(picture(series->picture).margin(carMargin), lockOverlay(series->minLevel, level));
    }
    // A mod may bring no image, and then the stock picture stands in.
    const TexturePtr image = mods.getModSeriesImage(offer.index.modKey, offer.index.subseries);
    return (image ? picture(image, Fit::Cover) : picture("Art/mods", Fit::Cover)).rounded(8);
}

}  // namespace

// Returned without an action: the caller adds the onClick.
Node<Button> menuTile(const SeriesMenu& menu, int level) {
    auto art = asphalt().holding(picture(menu.picture).margin(carMargin), lockOverlay(menu.minLevel(), level));
    return button(
               column({.gap = 6, .padding = 12}, label(menu.name, look::heading).height(34), std::move(art).grow(),
                      label(menu.description, look::caption.sized(15).wrapped().top()).height(58).margin({0, 4, 0, 0})))
        .background(look::tile);
}

Node<Widget> seriesTile(const Services& services, const SeriesOffer& offer, int level,
                        const SeriesTileActions& actions) {
    // Counted once, for both the chip and the status line.
    const std::size_t tracks = circuitsOf(offer.trackList).size();
    auto face =
        column({.gap = 8, .padding = 12},
               row({.gap = 10}, label(offer.name, look::heading).grow(),
                   chip(fmt::format("{} {}", tracks, tracks == 1 ? "Track" : "Tracks"), look::raised.lighter(0.06F)))
                   .height(34),
               seriesPicture(services.mods, offer, level).grow(),
               label(offer.description, look::caption.colored(look::ink)).height(20).active(!offer.description.empty()),
               statusLine(services.settings, offer, tracks), buttonRow(services.settings, offer, actions));

    // A locked tile is a plain stack, so a click on its face does nothing while the small buttons
    // inside still work. The test is the same as in lockOverlay and must stay so, or a tile could
    // show a lock and yet open.
    if (offer.builtIn && level < offer.builtIn->minLevel) return stack(face).background(look::panel);
    return button(face).background(look::tile).onClick(actions.loadEvent);
}

}  // namespace corvane::ui
