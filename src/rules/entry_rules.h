#pragma once

#include <string>
#include <string_view>

#include "save/car_id.h"

namespace corvane {

class DriverNames;
class Settings;

enum class RestrictionKind { None, Team, Manufacturer, Car, Driver, Type, Rarity };

// What a car must be to enter a series or chapter.
struct Restriction {
    RestrictionKind kind = RestrictionKind::None;
    std::string_view value;  // a code, a name, or a number in decimal
};

// The lowest class and the one restriction of a race. The default admits every car the player owns.
class EntryRules {
public:
    EntryRules() = default;
    // A restriction whose value is empty or cannot be read restricts nothing.
    EntryRules(int minClass, Restriction restriction);

    // The rules of the race that the player is on the way to.
    static EntryRules read(const Settings& settings);
    void store(Settings& settings) const;

    int minClass() const { return minClass_; }
    RestrictionKind kind() const { return kind_; }
    const std::string& value() const { return value_; }

    // The restriction alone. Transfers count, except for a mod car's team and manufacturer.
    bool meetsRestrictions(const DriverNames& cars, const CarId& car) const;
    // A built-in car must also be unlocked and of the minimum class.
    bool mayEnter(const DriverNames& cars, const CarId& car) const;

    // For the garage: "Car - #7\nMinimum Class D".
    std::string showRestrictions() const;
    // For the requirements of a series or chapter: "Exact Car: #7"; empty without a restriction.
    std::string requirement() const;

private:
    int minClass_ = 0;
    RestrictionKind kind_ = RestrictionKind::None;
    std::string value_;
};

}  // namespace corvane
