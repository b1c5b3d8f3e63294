/*
 * Turns standings into lines, and lines into a scrolling panel of rows. A DriverLine arrives ready
 * to show: name, number and score are settled before driverRow lays it out, so race results, which
 * make their own lines, can share driverTable with the season's standings. The table marks the
 * player's line and scrolls to it once the list starts.
 */
#include "championship/screens/driver_table.h"

#include "catalogue/driver_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "save/keys/career.h"
#include "save/settings.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// The headings and the rows share this layout and the widths below; give either its own and the
// headings leave their columns.
constexpr Arrangement lineLayout{.gap = look::gap, .padding = {8, 0, 24, 0}};
constexpr float placeWidth = 56;
constexpr float numberWidth = 56;
constexpr float badgeWidth = 48;
constexpr float scoreWidth = 124;

// Scrolls the list that carries it until a row is in its middle.
class OpenOnRow : public Component {
public:
    OpenOnRow(ScrollView& list, const Widget& row) : list_(list), row_(row) {}

    void onStart() override {
        // The rectangles read next come from the layout, so it is brought up to date first.
        scene().ui().layOut();
        // A row centred at 600 in a list 400 high asks for 400, which puts it halfway down. A row
        // near the top asks for a negative offset.
        list_.scrollTo(row_.rect().centre().y - list_.rect().height / 2);
    }

private:
    ScrollView& list_;
    const Widget& row_;
};

// Numbers from 0 to carNumberCount - 1 have a decal; others are written out. Both take
// numberWidth, so the names stay in line.
Node<Widget> numberCell(int number) {
    if (number >= 0 && number < carNumberCount) return picture(numberDecalName(number)).size(numberWidth, 44);
    return label(std::to_string(number), look::figure.centered()).width(numberWidth);
}

}  // namespace

std::string tableName(const DriverNames& cars, const CarId& car, bool playersCareerCar) {
    return playersCareerCar ? cars.settings().get(keys::climbLastName) : cars.getName(car).value_or("");
}

std::vector<DriverLine> standingLines(const DriverNames& cars, std::span<const Standing> standings, int playerNumber,
                                      bool career) {
    std::vector<DriverLine> lines;
    for (const Standing& standing : standings) {
        // The player is matched by race number, not by car.
        const bool own = standing.raceNumber == playerNumber;
        const bool builtIn = DriverNames::isOfficialSeries(standing.car.carset);
        // The size before the push is the place, 0 for the first, so the standings must come in
        // order.
        lines.push_back({.place = static_cast<int>(lines.size()),
                         .car = standing.car,
                         .number = builtIn ? standing.raceNumber : carLook(cars, standing.car).number,
                         .name = tableName(cars, standing.car, own && career),
                         .score = std::to_string(standing.points),
                         .own = own});
    }
    return lines;
}

Node<Widget> ui::driverRow(const Services& services, const DriverLine& line, int animOffset) {
    constexpr int podium = 3;
    // Places 0, 1 and 2, shown as 1 to 3, take the accent.
    const Color placeInk = line.place < podium ? look::accent : look::ink;
    const TexturePtr badge = manufacturerPicture(services.cars, line.car, pictureLoader(services.engine));
    return row(lineLayout,
               label(std::to_string(line.place + 1), look::figure.colored(placeInk).centered()).width(placeWidth),
               numberCell(line.number), label(line.name, look::strong).grow(), picture(badge).size(badgeWidth, 34),
               label(line.score, look::figure.right()).width(scoreWidth))
        .height(48)
        .background(line.own ? look::markedRow : look::listRow)
        .with<UIAnimate>(UIAnimate::entrance(animOffset));
}

Node<Widget> ui::driverTable(const Services& services, std::string name, std::string_view scoreHeading,
                             std::span<const DriverLine> lines) {
    // The widget `name` and the headings are not made in this case.
    if (lines.empty()) return panel(emptyState("flag", "There are no drivers to list.").grow());

    auto list = scroll(column({.gap = 4}).name(std::move(name))).grow();
    for (const DriverLine& line : lines) {
        Widget& added = list->content().append(driverRow(services, line, line.place + 1));
        if (!line.own) continue;
        added.name = "OwnRow";
        list->add<OpenOnRow>(*list, added);
    }

    constexpr TextStyle heading = look::subheading.sized(22).colored(look::mutedInk);
    // The badge has no heading: "Driver" grows over the names and the badges together.
    return panel(row(lineLayout, label("Pos", heading.centered()).width(placeWidth),
                     label("Car", heading.centered()).width(numberWidth), label("Driver", heading).grow(),
                     label(scoreHeading, heading.right()).width(scoreWidth))
                     .height(24),
                 divider(), list);
}

}  // namespace corvane
