#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class Settings;

inline constexpr int seasonsMenu = 9;
inline constexpr int modsMenu = 10;
inline constexpr int careerSubseries = 99;  // of the seasons menu

// Which series or event chapter a race belongs to.
struct SeriesIndex {
    enum class Kind { BuiltIn, Mod, Event };  // the career is a built-in series

    Kind kind = Kind::BuiltIn;
    int menu = 0;       // or the event
    int subseries = 0;  // or the chapter, or the series' number in its mod
    std::string modKey;

    static SeriesIndex builtIn(int menu, int subseries) { return {Kind::BuiltIn, menu, subseries}; }
    static SeriesIndex mod(std::string_view key, int number) { return {Kind::Mod, modsMenu, number, std::string(key)}; }
    static SeriesIndex event(int event, int chapter) { return {Kind::Event, event, chapter}; }
    static SeriesIndex career() { return builtIn(seasonsMenu, careerSubseries); }
    static SeriesIndex liveMoment() { return event(4, 9); }

    // The reverse of text(); none for a text of another form. `modKey` counts only for a mod's series.
    static std::optional<SeriesIndex> parse(std::string_view text, std::string_view modKey = {});
    // The series the player is racing or on the way to.
    static std::optional<SeriesIndex> current(const Settings& settings);
    // Stores the index string, its two numbers and the mod key, which it deletes for any series but a mod's.
    void makeCurrent(Settings& settings) const;

    // The index string: "04", "512", "999" for the career, "103" for a mod's series 3, "49EVENT".
    std::string text() const;
    // What names the series in the keys of save/keys/season.h: the index string, after the mod key if there is one.
    std::string storageName() const { return modKey + text(); }

    bool isCareer() const { return *this == career(); }

    bool operator==(const SeriesIndex&) const = default;
};

}  // namespace corvane
