/*
 * Shows the challenges as a grid of chapter tiles, each read from a small JSON resource that
 * points at an event and a chapter. The scene is built anew from those files when it loads, and a
 * tap sets the chapter up in the settings before the garage opens. Locking and set-up are the ones
 * the events screen uses, so progress counts for both.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "online/events/chapters.h"
#include "online/events/event_screens.h"
#include "online/events/event_tiles.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// The groups appear in this order, and each letter is also the start of its resource names, such
// as R1.
constexpr std::string_view challengesOrder[] = {"R", "T", "C"};
constexpr int mostInAGroup = 10;
constexpr std::size_t largestChallengeFile = 4096;

struct Challenge {
    WeeklyEvent event;
    Chapter chapter;
};

// A challenge's file names the moment that it leads to: {"event": 4, "chapter": 1}.
std::optional<Challenge> readChallenge(EventData& events, const std::filesystem::path& file) {
    // With exceptions off, bad or missing text parses to a discarded value, which contains no
    // member, so both numbers below become -1.
    const auto json = nlohmann::json::parse(readFile(file, largestChallengeFile).value_or(""), nullptr, false);
    const auto number = [&json](const char* member) {
        // A member of the wrong kind counts as missing: 4.0 or "4" gives -1, just as no member
        // does.
        return json.contains(member) && json[member].is_number_integer() ? json[member].get<int>() : -1;
    };
    const WeeklyEvent* event = events.findEvent(number("event"));
    const std::optional<Chapter> chapter = events.findChapter(number("event"), number("chapter"));
    if (!event || !chapter) return std::nullopt;
    return Challenge{*event, *chapter};
}

Node<Button> challengeTile(const Services& services, const std::string& name, const Challenge& challenge) {
    const bool locked = isChapterLocked(services.settings, challenge.event, challenge.chapter);
    // The click handler keeps its own copy of the challenge, because the one passed in is gone
    // once the grid has been built.
    return chapterTile(challenge.chapter, locked, chip(name), label(challenge.event.name, look::caption))
        .name(name)
        .onClick([&services, challenge] {
            setUpChapter(services.settings, challenge.event, challenge.chapter);
            services.engine.loadScene(scenes::garage);
        });
}

// One tile for each resource, group by group up to its first missing number.
void buildChallenges(Scene& scene, const Services& services) {
    auto tiles = grid(eventGrid).name("tileFrame");
    int count = 0;
    for (const std::string_view prefix : challengesOrder) {
        for (int number = 1; number <= mostInAGroup; ++number) {
            const std::string name = fmt::format("{}{}", prefix, number);
            const auto file = services.engine.resources().find("Data/Challenges/" + name, ".json");
            // With R1, R2 and R4 present, R4 is not shown, so the numbers of a group must have no
            // gap. A file that exists but cannot be used is passed over without ending its group.
            if (!file) break;
            if (const auto challenge = readChallenge(services.events, *file)) {
                // The count runs on across the groups and skips unusable files, so the entrances
                // follow the tiles as they stand in the grid.
                tiles->append(challengeTile(services, name, *challenge).with<UIAnimate>(UIAnimate::entrance(++count)));
            }
        }
    }
    showScreen(scene, header("Challenges", backTo(scenes::mainMenu)), scroll(std::move(tiles)));
}

}  // namespace

void addChallengesScene(const Services& services) {
    services.engine.addScene(scenes::challenges, [&services](Scene& scene) { buildChallenges(scene, services); });
}

}  // namespace corvane
