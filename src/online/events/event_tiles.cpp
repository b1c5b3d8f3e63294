/*
 * Builds the tiles for events and chapters. Both kinds share a frame of title row, picture and
 * description, and whether a tile is open decides its background, the cover over its picture and
 * whether it takes taps. Nothing here reads the settings, so callers pass in the week or the
 * locked state and add the name and the click handler themselves.
 */
#include "online/events/event_tiles.h"

#include "rules/track_data.h"

namespace corvane::ui {
namespace {

// Also the height of a chapter tile's foot, so that the row stays as tall when it holds no
// buttons.
constexpr float buttonSize = 48;

// The cover text doubles as the switch: the cover is built each time, but with an empty text it is
// inactive and the picture shows plainly.
Node<Widget> coveredPicture(std::string_view pictureName, std::string_view coverIcon, std::string_view coverText) {
    auto cover =
        row({.gap = 10, .justify = Align::Center}, icon(coverIcon, 30, look::ink), label(coverText, look::subheading))
            .name("Lock")
            .background({.fill = look::ground.faded(0.76F), .radius = 8});
    return asphalt().holding(picture(pictureName).margin(14), std::move(cover).active(!coverText.empty())).grow();
}

Node<Widget> titleRow(std::string_view title, Node<Widget> tags) {
    return row({.gap = 10}, label(title, look::heading).grow(), tags).height(34);
}

Node<Label> description(std::string_view text) {
    return label(text, look::caption.sized(15).wrapped().top()).height(60);
}

Node<Button> tileOf(Node<Widget> face, bool open) {
    auto tile = button(face).background(open ? look::tile : look::panel);
    // What is closed still shows its text, and its own buttons still work.
    tile->solid = open;
    return tile;
}

}  // namespace

// One answer about the week drives both the cover and whether the tile can be tapped, so the two
// cannot disagree.
Node<Button> eventTile(const WeeklyEvent& event, int gameWeek) {
    const bool covered = event.isCoveredIn(gameWeek);
    auto weeks = chip(event.weekLine(gameWeek), event.isLiveIn(gameWeek) ? look::good : look::outline);
    return tileOf(column({.gap = 8, .padding = 12}, titleRow(event.name, std::move(weeks)),
                         coveredPicture(event.picture, "calendar", covered ? "Not This Week" : ""),
                         description(event.description)),
                  !covered);
}

Node<Button> chapterTile(const Chapter& chapter, bool locked, Node<Widget> tags, Node<Widget> buttons) {
    const std::vector<int> circuits = parseTrackList(chapter.trackList);
    // Names the first track of the list. The check matters because front() on an empty list is
    // undefined; a chapter without tracks shows no place name.
    const std::string_view place = circuits.empty() ? "" : TrackData::getTrackName(circuits.front());
    return tileOf(
        column({.gap = 6, .padding = 12}, titleRow(chapter.title, std::move(tags)),
               coveredPicture(chapter.picture, "lock", locked ? "Win The Chapter Before" : ""),
               description(chapter.description),
               row({.gap = 8}, icon("flag", 22, look::accent), label(place, look::strong.sized(16)).grow(), buttons)
                   .height(buttonSize)),
        !locked);
}

Node<Button> tileButton(std::string name, std::string_view iconName, std::function<void()> action) {
    // A copy, so that taking the slant off leaves the shared style as it is for other buttons.
    BoxStyle upright = look::plainButton;
    upright.slant = 0;
    return iconButton(iconName)
        .name(std::move(name))
        .size(buttonSize, buttonSize)
        .background(upright)
        .onClick(std::move(action));
}

}  // namespace corvane::ui
