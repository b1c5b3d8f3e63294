/*
 * Builds the widgets of the main menu and returns pointers to those that change later.
 * layOutMainMenu() combines a top bar with the tiles, the news strip and the footer; the tiles and
 * the tool buttons take their names, captions and target scenes from the Destination constants.
 * Helpers that make live labels bind them into the MainMenuView, and the labels stay empty until
 * they are filled through it. The level, the date and the user name are read once, at layout.
 */
#include "menus/main_menu/main_menu_view.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "engine/platform/installation.h"
#include "rules/game_data.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/season.h"
#include "save/settings.h"
#include "ui_kit/counters.h"
#include "ui_kit/kit.h"
#include "ui_kit/menu_button.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/scene_scripts.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

constexpr float tileGap = 12;
constexpr float tileFrame = 2;
constexpr TextStyle tileText = look::caption.sized(15).colored(look::ink.faded(0.88F)).wrapped();

// The name becomes the widget's name and the title its caption. The picture stays empty for the
// tools, because footerButton() shows an icon and no picture.
struct Destination {
    std::string_view name;
    std::string_view title;
    std::string_view icon;
    std::string_view scene;
    std::string_view picture = {};
};

constexpr Destination race{"Race", "Race", "flag", scenes::seriesSelect, "Art/race"};
constexpr Destination career{"Career", "Career", "helmet", scenes::climbHub, "Art/career"};
constexpr Destination events{"Events", "Events", "calendar", scenes::events, "Art/events"};
constexpr Destination garage{"Garage", "Garage", "garage", scenes::garage, "Art/garage"};
constexpr Destination store{"Store", "Store", "store", scenes::store, "Art/store"};
// names a widget, not a key
constexpr Destination timeTrial{"LiveTimeTrial", "Time Trial", "stopwatch", scenes::timeTrial, "Art/timetrial"};
constexpr Destination tournament{"Tournament", "Tournament", "trophy", scenes::tournament, "Art/tournament"};
constexpr Destination challenges{"Challenges", "Challenges", "bolt", scenes::challenges, "Art/challenges"};
constexpr Destination mods{"Mods", "Mods", "folder", scenes::mods, "Art/mods"};

constexpr Destination tools[] = {
    {"PaintBooth", "Paint Booth", "paint", scenes::paintBooth},
    {"CircuitEditor", "Circuit Editor", "road", scenes::circuitEditor},
    {"CarEditor", "Car Preview", "camera", scenes::carEditor},
    {"DraftSettings", "Draft Tuning", "wrench", scenes::draftSettings},
};

struct WebLink {
    std::string_view member;  // of the installation
    std::string_view title;
};

constexpr WebLink webLinks[] = {
    {"websiteUrl", "Website"}, {"communityUrl", "Community"}, {"privacyPolicyUrl", "Privacy"}};

Node<Widget> levelBar(int level, int exp) {
    constexpr int fullWidth = 100;
    constexpr float height = 12;
    // The quotient is taken in double, since whole numbers would turn 100 / 300 into 0. With
    // levelExp() at 300 and exp at 150 the result is 50, and the bar is 51 wide.
    const int filled = roundHalfEven(static_cast<double>(fullWidth) / GameData::levelExp(level) * exp);
    // The extra unit keeps a sliver visible without any experience: widths run from 1 to 101, the
    // width of the track. The clamp keeps the bar from running past its end: 400 of 300 gives 133,
    // which becomes 100.
    return stack(box({.fill = look::accent, .radius = 3})
                     .name("LevelProgress")
                     .size(static_cast<float>(std::clamp(filled, 0, fullWidth) + 1), height)
                     .place(Align::Start, Align::Center))
        .size(fullWidth + 1, height)
        .background({.fill = look::outline, .radius = 3});
}

Node<Widget> levelAndCalendar(const Settings& settings) {
    const int level = settings.get(keys::level);
    const std::string date = fmt::format("Week {} / Day {}", settings.get(keys::gameWeek), settings.get(keys::gameDay));
    return column({.justify = Align::Center},
                  row({.gap = 10}, label(fmt::format("Level {}", level), look::subheading).name("LevelLabel"),
                      levelBar(level, settings.get(keys::exp))),
                  label(date, look::caption.sized(15)).name("WeekDayLabel"));
}

Node<Button> accountButton(const Settings& settings) {
    // A stored user name stands for an account: it decides the caption and whether the button
    // leads to the account or to the login.
    const bool remembered = settings.has(keys::playerUsername);
    auto account = navButton("LoginButton", remembered ? settings.get(keys::playerUsername) : "Login/Register",
                             remembered ? scenes::myAccount : scenes::login, Emphasis::Plain, "user");
    // The label is found by its name and dereferenced without a test, so navButton() has to
    // provide a "Caption", and the lookup has to come before the rename below.
    Label& caption = *account->find<Label>("Caption");
    caption.name = "LoginButtonLabel";
    caption.setStyle(caption.style().sized(24));
    // A user name can be long, so the width is capped.
    return std::move(account).padding({20, 0}).maxWidth(210);
}

Node<Widget> topBar(const Services& services) {
    return row({.gap = 8}, picture("wordmark").size(261, 58), spacer(),
               levelAndCalendar(services.settings).margin({0, 0, 10, 0}), moneyCounter(services),
               gearsCounter(services), fuelReading(services).margin({0, 0, 6, 0}), accountButton(services.settings),
               iconButton("settings").name("Settings").with<MenuButton>(scenes::settings))
        .height(60);
}

// A picture in a frame, which is the tile's background, with `foot` standing on its lower edge.
Node<Button> framedTile(const Destination& destination, Node<Widget> foot) {
    // The shade runs from clear to 85 percent of the ground colour, so that the text in the foot
    // stands out from the picture.
    constexpr BoxStyle shade{
        .fill = look::ground.faded(0), .fadeTo = look::ground.faded(0.85F), .radius = look::radius};
    // The picture is the button's first child, which wordyTile() relies on. The padding lets the
    // background show as a frame two units wide, and the outer radius is larger by the same two,
    // so the two curves run parallel.
    return button(picture(destination.picture, Fit::Cover).rounded(look::radius),
                  std::move(foot).place(Align::Stretch, Align::End).background(shade))
        .name(std::string(destination.name))
        .padding(tileFrame)
        .background({.fill = look::raised, .radius = look::radius + tileFrame})
        .with<MenuButton>(destination.scene)
        .grow();
}

Node<Button> tile(const Destination& destination, AnyNode auto&&... lines) {
    return framedTile(destination, column({.gap = 2, .padding = {14, 30, 12, 8}},
                                          row({.gap = 8}, icon(destination.icon, 24, look::accent),
                                              label(destination.title, look::heading.sized(32))),
                                          lines...));
}

// Its picture is dimmed, so that several lines can be read over it.
Node<Button> wordyTile(const Destination& destination, AnyNode auto&&... lines) {
    auto node = tile(destination, lines...);
    // The cast is unchecked: framedTile() has to keep the picture as the first widget.
    static_cast<Picture&>(*node->widgets().front()).tint = Color::rgb(0x8A8F99);
    return node;
}

Node<Button> raceTile() {
    // This looks like a button but has no handler of its own; the MenuButton sits on the tile
    // around it.
    auto go = stack(icon("play", 30, look::inkOnAccent))
                  .size(104, 64)
                  .place(Align::End, Align::End)
                  .background(look::primaryButton);
    auto node =
        framedTile(race, row({.gap = look::gap, .padding = {24, 40, 22, 18}},
                             column(label(race.title, look::title.sized(92)).height(88),
                                    label("Single races and championships in a 44-car pack", look::body.sized(18)))
                                 .grow(),
                             go));
    node->background.fill = look::accent;
    return node;
}

Node<Widget> mainTiles(MainMenuView& view) {
    // The live moment and the special event are raced from the events screen.
    auto eventsTile = tile(events, label("", tileText).name("LiveChallenge").bind(view.liveChallenge));
    return row({.gap = tileGap}, raceTile(),
               column({.gap = tileGap}, row({.gap = tileGap}, tile(career), eventsTile).grow(),
                      row({.gap = tileGap}, tile(garage), tile(store)).grow())
                   .grow());
}

Node<Widget> liveTiles(MainMenuView& view) {
    // Both tags sit in the upper right corner of their tile.
    const auto tag = [](Node<Label> node) { return std::move(node).place(Align::End, Align::Start).margin(10); };
    // The "Live" tag starts hidden, and the main menu's refresh shows it while a trial is running.
    auto trial = wordyTile(timeTrial, label("", tileText).name("TimeTrialDesc").bind(view.timeTrialDesc))
                     .bind(view.timeTrialTile)
                     .holding(tag(chip("Live", look::good)).bind(view.timeTrialLiveTag).active(false));
    auto cup = wordyTile(tournament, label("", tileText).name("EventTournamentDesc").bind(view.tournamentDesc))
                   .holding(tag(chip("")).name("EventTournamentTitle").bind(view.tournamentTitle));
    return row({.gap = tileGap}, row({.gap = tileGap}, trial, cup).grow(),
               row({.gap = tileGap}, tile(challenges), tile(mods)).grow());
}

// The strip is bound as well as its label, so the whole row can be hidden when there is no news.
Node<Widget> newsStrip(MainMenuView& view) {
    return row({.gap = 12, .padding = {6, 0, 14, 0}}, chip("News"),
               label("", look::body.sized(17).wrapped()).name("LatestNews").bind(view.latestNews).grow())
        .height(40)
        .background(look::listRow)
        .bind(view.newsStrip);
}

Node<Button> footerButton(std::string_view name, std::string_view title, std::string_view iconName) {
    return button(row({.gap = 8, .padding = {14, 0}}, icon(iconName, 20, look::mutedInk),
                      label(title, look::subheading.sized(22))))
        .name(std::string(name))
        .background(look::listRow);
}

Node<Widget> footer(const Services& services, MainMenuView& view) {
    auto bar = row({.gap = 8}).height(48);
    for (const Destination& tool : tools) {
        bar->append(footerButton(tool.name, tool.title, tool.icon).with<MenuButton>(tool.scene));
    }
    // Only a save from an earlier release has such a season.
    if (!services.settings.get(keys::championshipSubseries).empty()) {
        auto resume = footerButton("loadCurrentChampionship", "Continue Season", "trophy");
        // No scene is given, as the click handler starts the season through
        // loadInProgressChampionship(). The handler refers to the component, which therefore has
        // to keep its address when the node is moved into the bar.
        MenuButton& menuButton = resume->add<MenuButton>("");
        bar->append(std::move(resume).onClick(
            [&menuButton, &services] { menuButton.loadInProgressChampionship(services.cars); }));
    }
    bar->append(spacer());
    for (const WebLink& link : webLinks) {
        const std::string url = services.installation.text(link.member);
        // A link without a text in the installation gets no button. The scene is empty here, and
        // the address goes in as the second argument.
        if (!url.empty()) bar->append(footerButton(link.title, link.title, "link").with<MenuButton>("", url));
    }
    constexpr TextStyle small = look::caption.sized(14).right();
    bar->append(column({.padding = {8, 0, 0, 0}, .justify = Align::Center},
                       label("", small).name("VersionLabel").with<GameVersion>(),
                       label("", small.colored(look::accent)).name("VersionNotice").bind(view.versionNotice)));
    return bar;
}

}  // namespace

MainMenuView layOutMainMenu(Scene& scene, const Services& services) {
    // The binds fill this object while the arguments of showScreen() are evaluated. The helpers
    // write to different fields, so the order of that evaluation does not matter. The result holds
    // plain pointers, good for as long as the scene keeps the widgets.
    MainMenuView view;
    view.alerts = &showScreen(scene, topBar(services),
                              column({.gap = tileGap}, mainTiles(view).grow(2), liveTiles(view).grow(), newsStrip(view),
                                     footer(services, view)));
    return view;
}

}  // namespace corvane
