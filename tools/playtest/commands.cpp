/*
 * Turns a line of JSON into a call on the Driver and the outcome into a line of JSON. answer()
 * passes the line to carryOut(), which looks its first element up in a table of commands, runs the
 * handler found there and settles the game before the reply goes out. Handlers read their
 * parameters through Arguments, whose exceptions, like their own Failures, end up in answer() as
 * an error reply.
 */
#include "playtest/commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/numbers.h"
#include "engine/gfx/image.h"
#include "playtest/driver.h"
#include "playtest/race_commands.h"
#include "save/settings.h"

namespace corvane::playtest {
namespace {

using Json = nlohmann::json;

// In simulated seconds, so one day.
constexpr double longestWait = 86'400;
// Small enough for a double to hold every whole number up to it, and for llround to stay in range.
constexpr double longestClockMove = 1e15;

// The command's array; 0 is its name. Asking for what is not there, or is of another type, throws.
class Arguments {
public:
    // Keeps a reference, so the command must outlive this object.
    explicit Arguments(const Json& command) : command_(command) {}

    // Uses at() because the library's own operator[] does not check the index of a constant array.
    const Json& operator[](std::size_t index) const { return command_.at(index); }
    std::string text(std::size_t index) const { return command_.at(index).get<std::string>(); }
    std::string optionalText(std::size_t index) const { return index < command_.size() ? text(index) : ""; }
    double number(std::size_t index, double least, double most) const {
        // Gives a plain message where get() would throw the library's type error. It also checks
        // the index for the line below.
        if (!command_.at(index).is_number()) throw Failure("a number was expected");
        const auto value = command_[index].get<double>();
        if (value < least || value > most) throw Failure(fmt::format("{} is out of range", value));
        return value;
    }
    // A fraction is rounded and not refused. A double holds both limits of int exactly, so a value
    // that passes the check still fits after rounding.
    int integer(std::size_t index) const {
        using Limits = std::numeric_limits<int>;
        return roundHalfEven(number(index, Limits::min(), Limits::max()));
    }

private:
    const Json& command_;
};

Json toJson(const Settings::Value& value) {
    return std::visit([](const auto& typed) { return Json(typed); }, value);
}

// A key that is not there answers null and is no error.
Json get(Driver& driver, const Arguments& arguments) {
    const Settings::Value* value = driver.settings().find(arguments.text(1));
    return value ? toJson(*value) : Json();
}

// The JSON type decides the type that is stored: 5 becomes an integer, 5.0 a float and "5" a
// string, while null erases the key. Integers must be tested first, since is_number() is true for
// them too. A boolean, array or object reaches text() and throws.
void set(Driver& driver, const Arguments& arguments) {
    constexpr double largestFloat = std::numeric_limits<float>::max();
    const std::string key = arguments.text(1);
    Settings& settings = driver.settings();
    if (arguments[2].is_null()) {
        settings.eraseNamed(key);
    } else if (arguments[2].is_number_integer()) {
        settings.setNamed(key, arguments.integer(2));
    } else if (arguments[2].is_number()) {
        // The bounds keep the cast to float defined.
        settings.setNamed(key, static_cast<float>(arguments.number(2, -largestFloat, largestFloat)));
    } else {
        settings.setNamed(key, arguments.text(2));
    }
}

Json keys(Driver& driver, const Arguments&) {
    Json all = Json::object();
    for (const auto& [name, value] : driver.settings().all()) all[name] = toJson(value);
    return all;
}

Json controls(Driver& driver, const Arguments&) {
    Json all = Json::array();
    for (const Control& control : driver.controls())
        all.push_back({{"name", control.name}, {"caption", control.caption}});
    return all;
}

// Moves the clock by a difference, not to a time; a negative number turns it back.
void moveClock(Driver& driver, const Arguments& arguments) {
    driver.platform().wallClock += std::llround(arguments.number(1, -longestClockMove, longestClockMove));
}

// Prepares the answer to a file picker: null stands for a player who cancels, a string is the path
// to pick.
void pick(Driver& driver, const Arguments& arguments) {
    if (arguments[1].is_null()) {
        driver.platform().nextPick = PickedFile{.outcome = PickedFile::Outcome::Cancelled};
    } else {
        driver.platform().pick(arguments.text(1));
    }
}

void shot(Driver& driver, const Arguments& arguments) {
    const std::string path = arguments.text(1);
    if (!writeFileAtomically(path, encodePng(driver.shot()))) throw Failure("cannot write " + path);
}

Json driveRace(Driver& driver, const Arguments& arguments) {
    const std::optional<Style> style = parseStyle(arguments.text(1));
    // The style is checked before drive() is called, so a misspelt one moves no car.
    if (!style) throw Failure("there is no driving style " + arguments.text(1));
    const DriveResult result = drive(driver, *style, arguments.integer(2));
    return {
        {"state", statusWord(result.status)}, {"steps", result.steps}, {"lap", result.lap}, {"place", result.place}};
}

Json cars(Driver& driver, const Arguments&) {
    Json all = Json::array();
    for (const CarState* car : carsInOrder(driver)) {
        // The track is flat here: the second component of the position goes out as z.
        all.push_back({{"number", car->carNum},
                       {"player", car->isPlayer},
                       {"x", car->position.x},
                       {"z", car->position.y},
                       {"speed", car->speed},
                       {"wrecking", car->isWrecking},
                       {"dent", car->dent}});
    }
    return all;
}

// Each row sets one of the two functions and leaves the other null. A query's result becomes the
// reply's value; an act has none. mostArguments is only an upper limit, as a missing argument
// shows when the handler asks for it.
struct Command {
    std::string_view name;
    std::size_t mostArguments;
    Json (*query)(Driver&, const Arguments&);
    void (*act)(Driver&, const Arguments&);
};

// clang-format off
constexpr Command commands[] = {
    {"get", 1, get},
    {"keys", 0, keys},
    {"scene", 0, [](Driver& d, const Arguments&) { return Json(d.scene()); }},
    {"texts", 1, [](Driver& d, const Arguments& a) { return Json(d.texts(a.optionalText(1))); }},
    {"controls", 0, controls},
    {"drive", 2, driveRace},
    {"cars", 0, cars},
    {"set", 2, {}, set},
    {"open", 1, {}, [](Driver& d, const Arguments& a) { d.open(a.text(1)); }},
    {"wait", 1, {}, [](Driver& d, const Arguments& a) { d.wait(a.number(1, 0, longestWait)); }},
    {"clock", 1, {}, moveClock},
    {"network", 1, {}, [](Driver& d, const Arguments& a) { d.platform().online = a[1].get<bool>(); }},
    {"tap", 2, {}, [](Driver& d, const Arguments& a) { d.tap(a.text(1), a.optionalText(2)); }},
    {"hold", 2, {}, [](Driver& d, const Arguments& a) { d.hold(a.text(1), a.optionalText(2)); }},
    {"release", 0, {}, [](Driver& d, const Arguments&) { d.release(); }},
    {"type", 2, {}, [](Driver& d, const Arguments& a) { d.type(a.text(1), a.text(2)); }},
    {"slide", 2, {}, [](Driver& d, const Arguments& a) { d.slide(a.text(1), a.integer(2)); }},
    {"pick", 1, {}, pick},
    {"escape", 0, {}, [](Driver& d, const Arguments&) { d.press(KeyCode::Escape); }},
    {"shot", 1, {}, shot},
};
// clang-format on

Json carryOut(Driver& driver, std::string_view line) {
    const Json request = Json::parse(line);
    if (!request.is_array() || request.empty()) throw Failure("a command is a JSON array that starts with its name");
    const Arguments arguments(request);
    const auto* command = std::ranges::find(commands, arguments.text(0), &Command::name);
    if (command == std::end(commands)) throw Failure("there is no command " + arguments.text(0));
    // The size counts the name as well, hence the 1: "tap" takes up to three elements.
    if (request.size() > command->mostArguments + 1) throw Failure("too many arguments");

    // Stays null for an act, so its reply carries a null value.
    Json value;
    if (command->query) value = command->query(driver, arguments);
    if (command->act) command->act(driver, arguments);
    // A query's value is taken before this, so it shows the state that the command found or left,
    // not what settling adds.
    driver.settle();
    return value;
}

}  // namespace

// Failures and JSON errors become replies; any other exception passes through to the caller.
std::string answer(Driver& driver, std::string_view line) {
    Json reply;
    try {
        Json value = carryOut(driver, line);
        reply = {{"ok", true}, {"value", std::move(value)}};
    } catch (const Failure& failure) {
        reply = {{"ok", false}, {"error", failure.what()}};
    } catch (const Json::exception& error) {
        reply = {{"ok", false}, {"error", fmt::format("malformed command: {}", error.what())}};
    }
    // An indent of -1 keeps the reply on one line. Text that is not valid UTF-8, in a path for
    // instance, gets replacement characters, since dump() would otherwise throw here, outside the
    // try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace corvane::playtest
