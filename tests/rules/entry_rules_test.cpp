/*
 * Checks how a minimum class and a single restriction decide which cars may enter a race. The
 * tests build EntryRules directly or read them back from the settings, then ask meetsRestrictions
 * about the restriction alone, or mayEnter about ownership and class as well. The car catalogue
 * looks at the same settings, so a key set in a test changes the answer of the next call.
 */
#include "rules/entry_rules.h"

#include "catalogue/teams.h"
#include "rules_fixture.h"
#include "save/keys/car.h"
#include "save/keys/race_setup.h"

namespace corvane {
namespace {

using enum RestrictionKind;
using Entry = test::RulesTest;

TEST_F(Entry, EachKindAdmitsTheCarsThatMatchAndSurvivesTheSave) {
    const CarId admitted{"cup20", 48};
    const CarId refused{"cup22", 4};
    const std::pair<Restriction, const char*> cases[] = {
        {{Team, teamCode(7)}, "Team"}, {{Manufacturer, "CHV"}, "Manufacturer"},
        {{Car, "48"}, "Car"},          {{Driver, "Pardine"}, "Driver"},
        {{Type, "Legend"}, "Type"},    {{Rarity, "3"}, "Rarity"},
    };
    for (const auto& [restriction, word] : cases) {
        // Each pass overwrites the pair stored by the one before, and the minimum class has to
        // come back along with the restriction.
        EntryRules(2, restriction).store(settings);
        EXPECT_EQ(settings.get(keys::restrictionType), word);
        const EntryRules rules = EntryRules::read(settings);
        EXPECT_EQ(rules.minClass(), 2);
        EXPECT_TRUE(rules.meetsRestrictions(cars, admitted)) << word;
        EXPECT_FALSE(rules.meetsRestrictions(cars, refused)) << word;
    }
}

TEST_F(Entry, AnUnreadableRestrictionRestrictsNothing) {
    // Kind words are case-sensitive, so "team" fails although "IND" is given with it. The minimum
    // class line is still shown when the restriction is dropped.
    for (const auto& [type, value] : {std::pair{"Car", "x"}, {"Rarity", "0"}, {"Team", ""}, {"team", "IND"}}) {
        settings.set(keys::restrictionType, type);
        settings.set(keys::restrictionValue, value);
        EXPECT_TRUE(EntryRules::read(settings).meetsRestrictions(cars, {"cup20", 48})) << type;
        EXPECT_EQ(EntryRules::read(settings).showRestrictions(), "Minimum Class R");
    }
}

TEST_F(Entry, ABuiltInCarMustBeOwnedAndOfTheClassAndItsTransfersCount) {
    const CarId car{"cup20", 48};
    const EntryRules rules(3, {Team, "AAA"});
    settings.set(keys::customTeam(car), "AAA");
    settings.set(keys::carClass(car), 3);
    // Team and class already fit here, so the refusal can only come from the missing unlock.
    EXPECT_FALSE(rules.mayEnter(cars, car));
    settings.set(keys::carUnlocked(car), 1);
    EXPECT_TRUE(rules.mayEnter(cars, car));
    settings.set(keys::carClass(car), 2);
    EXPECT_FALSE(rules.mayEnter(cars, car));
}

TEST_F(Entry, AModCarIsJudgedByItsOwnTeamAndListPositionAlone) {
    installMod();
    settings.set(keys::customTeam({"mymod", 1}), "AAA");
    // Neither a class nor an unlock is stored for the mod's cars, yet a minimum class of 6 lets
    // them in. The car at position 1 has team BBB in the mod's file, and the stored transfer to
    // AAA does not count.
    EXPECT_TRUE(EntryRules(6, {Team, "AAA"}).mayEnter(cars, {"mymod", 0}));
    EXPECT_FALSE(EntryRules(6, {Team, "AAA"}).mayEnter(cars, {"mymod", 1}));
    // The "1" matches the position in the mod's list; the car there has number 7.
    EXPECT_TRUE(EntryRules(0, {Car, "1"}).mayEnter(cars, {"mymod", 1}));
}

TEST(EntryRules, ReadAsText) {
    const EntryRules rules(2, {Car, "7"});
    EXPECT_EQ(rules.showRestrictions(), "Car - #7\nMinimum Class D");
    EXPECT_EQ(rules.requirement(), "Exact Car: #7");
    EXPECT_EQ(EntryRules().requirement(), "");
}

}  // namespace
}  // namespace corvane
