/*
 * Holds the built-in championships as compile-time rows, one array per menu, which menuTable
 * gathers and SeriesData::menus() hands to the lookups in SeriesData. Those search by number, so
 * the position of a row decides only where it is shown and whether it opens its menu. A number
 * must be unique within its menu, because the first match wins, and must stay between 0 and 99,
 * because SeriesIndex::parse accepts at most two digits after the menu's. Prize words go to
 * prizePool, which answers an unknown one with all the winnable cars, so a misspelt word raises no
 * error but widens the reward.
 */
#include "catalogue/teams.h"
#include "rules/series_data.h"
#include "rules/series_index.h"

namespace corvane {
namespace {

using enum RestrictionKind;

// Saves know a sub-series by its menu and number, so those never change. Rows stand in the order they are shown.
// clang-format off
constexpr SubSeries rookies[] = {
    {.number = 0, .name = "Take The Wheel", .picture = "xfi25livery50", .aiLevel = 0, .minLevel = 1, .minClass = 0,
     .prize = "Rookies", .trackList = "1,2,4",
     .description = "The first step onto the oval racing ladder. Show 'em what you've got!"},
    {.number = 1, .name = "Find The Draft", .picture = "xfi25livery18", .aiLevel = 0, .minLevel = 2, .minClass = 0,
     .prize = "Rookies", .trackList = "3,5,10",
     .description = "These circuits are wider, meaning more room for overtaking!."},
    {.number = 2, .name = "Hit The Front", .picture = "xfi25livery31", .aiLevel = 1, .minLevel = 4, .minClass = 0,
     .prize = "Rarity1", .trackList = "6,14,8",
     .description = "How about some of the more unusual-shaped ovals?"},
    {.number = 3, .name = "Hold The Line", .picture = "xfi25livery88", .aiLevel = 1, .minLevel = 7, .minClass = 0,
     .prize = "Rarity1", .trackList = "12,9,15",
     .description = "Try out some of the oldest circuits on the calendar."},
    {.number = 4, .name = "Take The Win", .picture = "xfi25livery16", .aiLevel = 2, .minLevel = 10, .minClass = 0,
     .prize = "Rarity2", .trackList = "13,20,21",
     .description = "Finish off rookies with the biggest races of the year."},
};

// The first row has a second job: SeriesMenu::minLevel() reads it, so this menu opens at player
// level 5. A row with a lower level placed further down would not open the menu any earlier. The
// aiLevel also feeds race length when it is passed to lapMultipleAt: levels 2, 4, 6, 8 and 10 give
// 1, 2, 2, 3 and 3 times the circuit's laps. A track list may name a circuit twice, as
// "15,5,10,15" does, so a circuit number alone does not identify a round.
constexpr SubSeries superspeedways[] = {
    {.number = 0, .name = "Shuffle The Pack", .picture = "cup24livery47", .aiLevel = 2, .minLevel = 5, .minClass = 1,
     .prize = "Rarity1", .trackList = "1,10,5,15",
     .description = "Superspeedways are a different beast. Time to learn to tame them!"},
    {.number = 1, .name = "Running Hot", .picture = "cup24livery43", .aiLevel = 4, .minLevel = 10, .minClass = 2,
     .prize = "Rarity1", .trackList = "1,5,10,15",
     .description = "With pack racing, strategy and timing is key to success."},
    {.number = 2, .name = "200MpH", .picture = "cup24livery23", .aiLevel = 6, .minLevel = 20, .minClass = 2,
     .prize = "Rarity2", .trackList = "5,14,10,1",
     .description = "Keep an eye out for teammates that can help and push you!"},
    {.number = 3, .name = "Aboard The Train", .picture = "cup24livery34", .aiLevel = 8, .minLevel = 30, .minClass = 3,
     .prize = "Rarity2", .trackList = "15,5,10,15",
     .description = "Tandem draft like it's 2010 and take a friend to victory lane!"},
    {.number = 4, .name = "The Big One", .picture = "cup24livery11", .aiLevel = 10, .minLevel = 35, .minClass = 3,
     .prize = "Rarity3", .trackList = "10,1,15,4",
     .description = "Some drivers just know how to win at plate tracks. How about you?"},
};

// Follows the superspeedway ladder one player level later: 6, 11, 21, 31 and 36 instead of 5, 10,
// 20, 30 and 35, with the same AI levels, classes and prizes. A change of balance in one of the
// two therefore usually concerns the other. From here on the rows give no description, which
// leaves the field an empty view, so code that shows a sub-series has to cope with one that has no
// text.
constexpr SubSeries cookieCutters[] = {
    {.number = 0, .name = "One Point Five", .picture = "cup24livery6", .aiLevel = 2, .minLevel = 6, .minClass = 1,
     .prize = "Rarity1", .trackList = "2,3,7,13"},
    {.number = 1, .name = "Tri Oval Trouble", .picture = "cup24livery17", .aiLevel = 4, .minLevel = 11, .minClass = 2,
     .prize = "Rarity1", .trackList = "16,17,21,23"},
    {.number = 2, .name = "Under The Lights", .picture = "cup24livery5", .aiLevel = 6, .minLevel = 21, .minClass = 2,
     .prize = "Rarity2", .trackList = "7,2,19,12"},
    {.number = 3, .name = "Feels Familiar", .picture = "cup24livery24", .aiLevel = 8, .minLevel = 31, .minClass = 3,
     .prize = "Rarity2", .trackList = "3,16,12,23"},
    {.number = 4, .name = "Victory Vacuum", .picture = "cup24livery84", .aiLevel = 10, .minLevel = 36, .minClass = 3,
     .prize = "Rarity3", .trackList = "13,19,7,21"},
};

// The same ladder again, another player level later, from 7 to 37. The first two rows have four
// circuits and the other three have five. SubSeries has no field for the number of rounds, so the
// list itself is the one place that tells it, and adding a circuit to the text lengthens the
// championship without any other edit. A comma too many or too few would change the calendar just
// as quietly, since the compiler sees only a string.
constexpr SubSeries shortTracks[] = {
    {.number = 0, .name = "Push To Pass", .picture = "cup24livery14", .aiLevel = 2, .minLevel = 7, .minClass = 1,
     .prize = "Rarity1", .trackList = "4,8,6,9"},
    {.number = 1, .name = "Bump And Run", .picture = "cup24livery20", .aiLevel = 4, .minLevel = 12, .minClass = 2,
     .prize = "Rarity1", .trackList = "18,11,35,30"},
    {.number = 2, .name = "Rubbin Is Racin", .picture = "cup24livery1", .aiLevel = 6, .minLevel = 22, .minClass = 2,
     .prize = "Rarity2", .trackList = "34,9,11,4,18"},
    {.number = 3, .name = "Hot Headed", .picture = "cup24livery8", .aiLevel = 8, .minLevel = 32, .minClass = 3,
     .prize = "Rarity2", .trackList = "6,35,18,9,34"},
    {.number = 4, .name = "Clean Air", .picture = "cup24livery22", .aiLevel = 10, .minLevel = 37, .minClass = 3,
     .prize = "Rarity3", .trackList = "8,6,11,4,30"},
};

// Player levels run from 8 to 38 with the AI levels and prizes of the three menus before, but the
// class demanded climbs by one a row, from 2 to 6, where those menus stop at 3. The rows set no
// restriction, so entryRules() combines that minimum class with a default Restriction. Raising
// minClass is thus what makes this menu harder to enter. Each row has five circuits.
constexpr SubSeries classSeries[] = {
    {.number = 0, .name = "A Fan Favourite", .picture = "cup24livery10", .aiLevel = 2, .minLevel = 8, .minClass = 2,
     .prize = "Rarity1", .trackList = "1,12,16,18,5"},
    {.number = 1, .name = "Ol' Reliable", .picture = "cup24livery3", .aiLevel = 4, .minLevel = 13, .minClass = 3,
     .prize = "Rarity1", .trackList = "2,8,7,15,17"},
    {.number = 2, .name = "Perfect Pair", .picture = "cup24livery7", .aiLevel = 6, .minLevel = 23, .minClass = 4,
     .prize = "Rarity2", .trackList = "3,9,19,14,20"},
    {.number = 3, .name = "Proven Winner", .picture = "cup24livery23", .aiLevel = 8, .minLevel = 33, .minClass = 5,
     .prize = "Rarity2", .trackList = "11,10,7,15,6"},
    {.number = 4, .name = "Unbreakable Bond", .picture = "cup24livery9", .aiLevel = 10, .minLevel = 38, .minClass = 6,
     .prize = "Rarity3", .trackList = "13,4,1,20,21"},
};

// Rows stand by rising player level, not by number: number 11 comes second and number 9 last. The
// numbers 0 to 27 are all taken, so a new team gets 28 and can be inserted wherever its level
// fits. Number 18 has the index string "518", which parse splits into menu 5 and the rest. Each
// row passes one team code to both the restriction and the prize, and the two must agree if the
// team that has to be driven is also the team whose cars are won. Being constexpr, the table needs
// teamCode to work at compile time.
constexpr SubSeries teamSeries[] = {
    {.number = 0, .name = "Going It Alone", .picture = "cup24livery21", .aiLevel = 1, .minLevel = 5, .minClass = 1,
     .restriction = {Team, teamCode(1)}, .prize = teamCode(1), .trackList = "1,12,16,18,5"},
    {.number = 11, .name = "Now Or Wren", .picture = "cup24livery51", .aiLevel = 3, .minLevel = 10, .minClass = 1,
     .restriction = {Team, teamCode(9)}, .prize = teamCode(9), .trackList = "2,8,7,15,17"},
    {.number = 18, .name = "Dunlake And Dusted", .picture = "irl24livery18", .aiLevel = 3, .minLevel = 10,
     .minClass = 2, .restriction = {Team, teamCode(49)}, .prize = teamCode(49), .trackList = "3,9,19,14,20"},
    {.number = 27, .name = "High Voltaic", .picture = "arc25livery20", .aiLevel = 5, .minLevel = 10, .minClass = 1,
     .restriction = {Team, teamCode(37)}, .prize = teamCode(37), .trackList = "4,12,15,28,22"},
    {.number = 24, .name = "Respect Your Alders", .picture = "xfi25livery4", .aiLevel = 3, .minLevel = 10,
     .minClass = 2, .restriction = {Team, teamCode(22)}, .prize = teamCode(22), .trackList = "10,25,19,5,11"},
    {.number = 1, .name = "Summit Meeting", .picture = "cup24livery77", .aiLevel = 3, .minLevel = 10, .minClass = 2,
     .restriction = {Team, teamCode(14)}, .prize = teamCode(14), .trackList = "2,8,7,15,17"},
    {.number = 14, .name = "Flintlock And Load", .picture = "irl24livery41", .aiLevel = 3, .minLevel = 10,
     .minClass = 2, .restriction = {Team, teamCode(46)}, .prize = teamCode(46), .trackList = "13,4,1,22,21"},
    {.number = 21, .name = "Jasper's Hidden Gem", .picture = "irl24livery77", .aiLevel = 3, .minLevel = 10,
     .minClass = 2, .restriction = {Team, teamCode(53)}, .prize = teamCode(53), .trackList = "2,23,5,10,16"},
    {.number = 2, .name = "Flat Out At Flatrock", .picture = "cup24livery34", .aiLevel = 5, .minLevel = 15,
     .minClass = 2, .restriction = {Team, teamCode(10)}, .prize = teamCode(10), .trackList = "3,9,19,14,20"},
    {.number = 19, .name = "Drumlin Roll Please", .picture = "irl24livery24", .aiLevel = 5, .minLevel = 15,
     .minClass = 2, .restriction = {Team, teamCode(51)}, .prize = teamCode(51), .trackList = "11,10,7,15,6"},
    {.number = 22, .name = "Prime Meridian", .picture = "irl24livery60", .aiLevel = 5, .minLevel = 15, .minClass = 2,
     .restriction = {Team, teamCode(48)}, .prize = teamCode(48), .trackList = "3,9,19,14,20"},
    {.number = 23, .name = "The Relay Race", .picture = "irl24livery15", .aiLevel = 5, .minLevel = 15, .minClass = 2,
     .restriction = {Team, teamCode(47)}, .prize = teamCode(47), .trackList = "11,10,7,15,6"},
    {.number = 10, .name = "Copperhead Strike", .picture = "cup24livery16", .aiLevel = 5, .minLevel = 15,
     .minClass = 2, .restriction = {Team, teamCode(15)}, .prize = teamCode(15), .trackList = "1,12,16,18,5"},
    {.number = 15, .name = "Aurora Lights", .picture = "irl24livery98", .aiLevel = 5, .minLevel = 15, .minClass = 2,
     .restriction = {Team, teamCode(52)}, .prize = teamCode(52), .trackList = "2,23,5,10,16"},
    {.number = 13, .name = "The Family Heirloom", .picture = "cup24livery43", .aiLevel = 5, .minLevel = 15,
     .minClass = 2, .restriction = {Team, teamCode(19)}, .prize = teamCode(19), .trackList = "11,10,7,15,6"},
    {.number = 20, .name = "Total Eclipse", .picture = "irl24livery20", .aiLevel = 5, .minLevel = 15, .minClass = 2,
     .restriction = {Team, teamCode(50)}, .prize = teamCode(50), .trackList = "13,4,1,22,21"},
    {.number = 3, .name = "Kestrel Takes Flight", .picture = "cup24livery6", .aiLevel = 8, .minLevel = 20,
     .minClass = 3, .restriction = {Team, teamCode(13)}, .prize = teamCode(13), .trackList = "11,10,7,15,6"},
    {.number = 12, .name = "Super Nova", .picture = "cup24livery23", .aiLevel = 8, .minLevel = 20, .minClass = 3,
     .restriction = {Team, teamCode(16)}, .prize = teamCode(16), .trackList = "3,9,19,14,20"},
    {.number = 16, .name = "Straight As An Arrowroot", .picture = "irl24livery5", .aiLevel = 8, .minLevel = 20,
     .minClass = 3, .restriction = {Team, teamCode(45)}, .prize = teamCode(45), .trackList = "1,12,16,18,5"},
    {.number = 5, .name = "Above The Timberline", .picture = "cup24livery1", .aiLevel = 8, .minLevel = 25,
     .minClass = 2, .restriction = {Team, teamCode(12)}, .prize = teamCode(12), .trackList = "2,23,5,10,16"},
    {.number = 26, .name = "Revel Without A Pause", .picture = "arc25livery6", .aiLevel = 8, .minLevel = 25,
     .minClass = 2, .restriction = {Team, teamCode(34)}, .prize = teamCode(34), .trackList = "1,10,13,11,35"},
    {.number = 6, .name = "Stag Party", .picture = "cup24livery10", .aiLevel = 8, .minLevel = 25, .minClass = 2,
     .restriction = {Team, teamCode(5)}, .prize = teamCode(5), .trackList = "8,4,22,14,12"},
    {.number = 4, .name = "Raising The Ridgeback", .picture = "cup24livery8", .aiLevel = 11, .minLevel = 30,
     .minClass = 3, .restriction = {Team, teamCode(4)}, .prize = teamCode(4), .trackList = "13,4,1,22,21"},
    {.number = 25, .name = "Out Of The Bluejay", .picture = "xfi25livery7", .aiLevel = 0, .minLevel = 30,
     .minClass = 3, .restriction = {Team, teamCode(21)}, .prize = teamCode(21), .trackList = "5,16,25,26,10"},
    {.number = 8, .name = "Juniper Rising", .picture = "cup24livery19", .aiLevel = 11, .minLevel = 30, .minClass = 3,
     .restriction = {Team, teamCode(8)}, .prize = teamCode(8), .trackList = "13,7,17,20,19"},
    {.number = 7, .name = "The Pemberton Standard", .picture = "cup24livery12", .aiLevel = 14, .minLevel = 35,
     .minClass = 4, .restriction = {Team, teamCode(3)}, .prize = teamCode(3), .trackList = "11,9,6,3,21"},
    {.number = 17, .name = "Galloway Express Delivery", .picture = "irl24livery9", .aiLevel = 14, .minLevel = 35,
     .minClass = 4, .restriction = {Team, teamCode(2)}, .prize = teamCode(2), .trackList = "2,8,7,15,17"},
    {.number = 9, .name = "Halcyon Days", .picture = "cup24livery24", .aiLevel = 14, .minLevel = 35, .minClass = 4,
     .restriction = {Team, teamCode(7)}, .prize = teamCode(7), .trackList = "15,18,1,5,2"},
};

// Two tiers of four makers: the first opens at level 10 with AI level 7 and class 3, the second at
// 25 with 12 and 5. Number 6 stands fourth to keep its tier together, although 3 to 5 follow it.
// Both tiers restrict entry by the same maker's code, but the first appends a 1 to it for the
// prize, as in "FRD1" against "FRD". These are different words to prizePool, so the suffix must
// not be dropped as if it were a slip. For race length, lapMultipleAt turns 7 into 2 and 12 into
// 4.
constexpr SubSeries manufacturerSeries[] = {
    {.number = 0, .name = "Mustang Sally", .picture = "cup24livery41", .aiLevel = 7, .minLevel = 10, .minClass = 3,
     .restriction = {Manufacturer, "FRD"}, .prize = "FRD1", .trackList = "1,12,16,18,5"},
    {.number = 1, .name = "American Pie", .picture = "cup24livery62", .aiLevel = 7, .minLevel = 10, .minClass = 3,
     .restriction = {Manufacturer, "CHV"}, .prize = "CHV1", .trackList = "2,8,7,15,17"},
    {.number = 2, .name = "2JZ Swapped", .picture = "cup24livery43", .aiLevel = 7, .minLevel = 10, .minClass = 3,
     .restriction = {Manufacturer, "TYT"}, .prize = "TYT1", .trackList = "3,9,19,14,22"},
    {.number = 6, .name = "VTEC Kicked In", .picture = "irl24livery30", .aiLevel = 7, .minLevel = 10, .minClass = 3,
     .restriction = {Manufacturer, "HON"}, .prize = "HON1", .trackList = "3,9,19,14,22"},
    {.number = 3, .name = "Thunderbird", .picture = "cup24livery22", .aiLevel = 12, .minLevel = 25, .minClass = 5,
     .restriction = {Manufacturer, "FRD"}, .prize = "FRD", .trackList = "11,10,23,35,6"},
    {.number = 4, .name = "Heavy Chevy", .picture = "cup24livery5", .aiLevel = 12, .minLevel = 25, .minClass = 5,
     .restriction = {Manufacturer, "CHV"}, .prize = "CHV", .trackList = "13,4,1,20,21"},
    {.number = 5, .name = "Lets Go Places", .picture = "cup24livery11", .aiLevel = 12, .minLevel = 25, .minClass = 5,
     .restriction = {Manufacturer, "TYT"}, .prize = "TYT", .trackList = "2,35,5,10,16"},
    {.number = 7, .name = "Power Of Dreams", .picture = "irl24livery10", .aiLevel = 12, .minLevel = 25, .minClass = 5,
     .restriction = {Manufacturer, "HON"}, .prize = "HON", .trackList = "11,10,23,15,6"},
};

// The word that restricts entry is also the prize category, so each row is won with the kind of
// car that it pays out. Both copies have to be changed together. "Rookie" here is not the
// "Rookies" of the first menu's prizes: one letter separates two category words, and mixing them
// up would compile. The first row asks for level 20, which makes this the last menu to open; the
// rows then go up by two levels each, to 30.
constexpr SubSeries typeSeries[] = {
    {.number = 0, .name = "Rookie Season", .picture = "cup24livery77", .aiLevel = 2, .minLevel = 20, .minClass = 1,
     .restriction = {Type, "Rookie"}, .prize = "Rookie", .trackList = "1,12,16,18,5"},
    {.number = 1, .name = "Strategy Calls", .picture = "cup24livery60", .aiLevel = 4, .minLevel = 22, .minClass = 2,
     .restriction = {Type, "Strategist"}, .prize = "Strategist", .trackList = "2,8,7,15,17"},
    {.number = 2, .name = "Closing In", .picture = "cup24livery17", .aiLevel = 6, .minLevel = 24, .minClass = 2,
     .restriction = {Type, "Closer"}, .prize = "Closer", .trackList = "3,9,19,14,20"},
    {.number = 3, .name = "Intimidating", .picture = "cup24livery10", .aiLevel = 8, .minLevel = 26, .minClass = 2,
     .restriction = {Type, "Intimidator"}, .prize = "Intimidator", .trackList = "11,10,23,35,6"},
    {.number = 4, .name = "Downright Dominate", .picture = "cup24livery5", .aiLevel = 10, .minLevel = 28,
     .minClass = 2, .restriction = {Type, "Dominator"}, .prize = "Dominator", .trackList = "13,4,1,22,21"},
    {.number = 5, .name = "Legend Of The Sport", .picture = "cup24livery84", .aiLevel = 12, .minLevel = 30,
     .minClass = 3, .restriction = {Type, "Legend"}, .prize = "Legend", .trackList = "2,15,5,10,16"},
};

// The restriction takes the rarity as text, "1" to "4", while the prize is a category word. The
// first three rows pay out the rarity that they demand, but the last demands "4" and pays
// "Rarity3Plus", so the prize cannot be derived from the restriction. That row also has the
// highest player level of all the built-in series, 40. Its AI level of 15 gives the same lap
// multiple as the 12 before it: 15 / 4 + 1 and 12 / 4 + 1 are both 4.
constexpr SubSeries raritySeries[] = {
    {.number = 0, .name = "Driver For Hire", .picture = "cup24livery2", .aiLevel = 4, .minLevel = 10, .minClass = 1,
     .restriction = {Rarity, "1"}, .prize = "Rarity1", .trackList = "1,12,16,18,5"},
    {.number = 1, .name = "Hot Property", .picture = "cup24livery45", .aiLevel = 8, .minLevel = 25, .minClass = 3,
     .restriction = {Rarity, "2"}, .prize = "Rarity2", .trackList = "2,8,7,15,17"},
    {.number = 2, .name = "Proven Talent", .picture = "cup24livery6", .aiLevel = 12, .minLevel = 35, .minClass = 4,
     .restriction = {Rarity, "3"}, .prize = "Rarity3", .trackList = "3,9,19,14,20"},
    {.number = 3, .name = "Born To Win", .picture = "cup24livery22", .aiLevel = 15, .minLevel = 40, .minClass = 5,
     .restriction = {Rarity, "4"}, .prize = "Rarity3Plus", .trackList = "6,15,21,7,11"},
};

// Seasons 5, 6 and 7 share this list, so an edit changes the easy, hard and extra hard versions at
// once and they cannot drift apart. It has 33 rounds. Circuits come back within it: circuit 1 is
// both the 2nd round and the 24th, so looking for a circuit number finds only one of its rounds.
constexpr std::string_view cup24Calendar =
    "30,1,2,3,4,8,9,6,7,10,11,12,19,26,13,22,28,18,23,14,20,9,15,1,19,2,8,12,10,3,21,6,4";
// Shared by seasons 10, 11 and 12, with 32 rounds, one fewer than the calendar above. Nothing may
// therefore assume that all cup seasons are equally long. A round taken out of the middle moves
// all later ones forward: without the 6th entry, circuit 21, the 7th, circuit 6, would become the
// 6th.
constexpr std::string_view cup25Calendar =
    "34,1,2,4,3,21,6,19,8,10,7,12,26,13,23,15,14,2,11,20,28,9,1,19,22,8,18,12,3,10,6,4";
// Shared by seasons 16, 17 and 18. With 34 rounds it is the longest calendar in these tables, so
// it is the one to try when something depends on the number of rounds. It begins with the same
// five circuits as the list before and parts from it at the 6th round, with circuit 19 instead of
// 21. It ends on circuit 21, where the other two end on 4.
constexpr std::string_view cup26Calendar =
    "34,1,2,4,3,19,6,8,12,10,7,11,13,23,15,14,16,2,26,20,28,9,18,1,19,22,8,12,3,13,4,10,6,21";

// Ordered by player level, from 5 to 30, which scatters the numbers: 8 and 15 stand before 5.
// Numbers 0 to 18 are in use and the next is 19; 99 must stay free, because SeriesData::find
// answers it with the career before it looks here. The three versions of a cup year differ in AI
// level, player level and prize: 5, 10 and 15 give 2, 3 and 4 times the circuit's laps, and the
// prize word ends in 1, 2 or 3. All rows ask for class 1, so the player level is what holds a
// season back.
constexpr SubSeries seasons[] = {
    {.number = 0, .name = "Half Season 1", .picture = "cup20livery22", .aiLevel = 5, .minLevel = 5, .minClass = 1,
     .prize = "", .trackList = "1,2,3,4,5,6,7,8,9,10,11"},
    {.number = 1, .name = "Half Season 2", .picture = "cup20livery2", .aiLevel = 5, .minLevel = 5, .minClass = 1,
     .prize = "", .trackList = "12,13,14,15,16,17,18,19,20,21"},
    {.number = 2, .name = "2020 Cup Season", .picture = "cup20livery9", .aiLevel = 7, .minLevel = 10, .minClass = 1,
     .prize = "cup20", .trackList = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"},
    {.number = 3, .name = "2022 Cup Season", .picture = "cup22livery5", .aiLevel = 9, .minLevel = 10, .minClass = 1,
     .prize = "cup22",
     .trackList = "30,1,5,3,4,2,9,6,8,10,11,19,12,7,13,22,23,2,18,14,20,15,9,1,19,12,8,7,10,3,21,6,4"},
    {.number = 4, .name = "2023 Cup Season", .picture = "cup23livery22", .aiLevel = 12, .minLevel = 10, .minClass = 1,
     .prize = "cup23",
     .trackList = "30,1,5,3,4,2,9,8,6,10,11,12,19,26,13,22,23,2,18,14,9,15,20,1,19,12,8,7,10,3,21,6,4"},
    {.number = 8, .name = "2024 Indy Ovals", .picture = "irl24livery10", .aiLevel = 8, .minLevel = 15, .minClass = 1,
     .prize = "Indy1", .trackList = "20,28,28,22,33,23"},
    {.number = 15, .name = "2025 ARCA Season", .picture = "arc25livery28", .aiLevel = 7, .minLevel = 19, .minClass = 1,
     .prize = "arc25", .trackList = "1,4,10,12,13,15,11,35,28,22,8,12"},
    {.number = 5, .name = "2024 Cup (Easy)", .picture = "cup24livery84", .aiLevel = 5, .minLevel = 20, .minClass = 1,
     .prize = "cup241", .trackList = cup24Calendar},
    {.number = 10, .name = "2025 Cup (Easy)", .picture = "cup25livery45", .aiLevel = 5, .minLevel = 20, .minClass = 1,
     .prize = "cup251", .trackList = cup25Calendar},
    {.number = 16, .name = "2026 Cup (Easy)", .picture = "cup25livery19", .aiLevel = 5, .minLevel = 20, .minClass = 1,
     .prize = "cup261", .trackList = cup26Calendar},
    {.number = 14, .name = "2025 CTS Season", .picture = "cts25livery98", .aiLevel = 9, .minLevel = 22, .minClass = 1,
     .prize = "cts25", .trackList = "1,2,3,21,6,8,25,7,12,26,13,23,15,14,35,9,19,8,18,13,10,6,4"},
    {.number = 6, .name = "2024 Cup (Hard)", .picture = "cup24livery8", .aiLevel = 10, .minLevel = 25, .minClass = 1,
     .prize = "cup242", .trackList = cup24Calendar},
    {.number = 11, .name = "2025 Cup (Hard)", .picture = "cup25livery24", .aiLevel = 10, .minLevel = 25, .minClass = 1,
     .prize = "cup252", .trackList = cup25Calendar},
    {.number = 17, .name = "2026 Cup (Hard)", .picture = "cup25livery11", .aiLevel = 10, .minLevel = 25, .minClass = 1,
     .prize = "cup262", .trackList = cup26Calendar},
    {.number = 13, .name = "2025 Xfi Season", .picture = "xfi25livery7", .aiLevel = 12, .minLevel = 27, .minClass = 1,
     .prize = "Xfi2", .trackList = "1,2,4,3,21,6,19,8,25,10,7,13,23,14,2,11,20,28,1,22,8,12,3,10,6,4"},
    {.number = 9, .name = "2003 Indy Ovals", .picture = "irl24livery9", .aiLevel = 12, .minLevel = 28, .minClass = 1,
     .prize = "Indy", .trackList = "21,4,31,20,7,29,9,12,23,15,22,17,27,16,5,7"},
    {.number = 7, .name = "2024 Cup (Extra Hard)", .picture = "cup24livery12", .aiLevel = 15, .minLevel = 30,
     .minClass = 1, .prize = "cup243", .trackList = cup24Calendar},
    {.number = 12, .name = "2025 Cup (Extra Hard)", .picture = "cup25livery22", .aiLevel = 15, .minLevel = 30,
     .minClass = 1, .prize = "cup253", .trackList = cup25Calendar},
    {.number = 18, .name = "2026 Cup (Extra Hard)", .picture = "cup25livery5", .aiLevel = 15, .minLevel = 30,
     .minClass = 1, .prize = "cup263", .trackList = cup26Calendar},
};

// Each array converts to a span that knows its own length, so a new row needs no change here.
// Menus stand by rising number, as menus() promises. Mods leaves subSeries empty: its minLevel()
// is 0, and SeriesData::find(10, 3) gives null, because a mod's series are not built in. A further
// menu cannot simply take number 11: its sub-series 0 would have the index string "110", which
// SeriesIndex::parse reads as menu 1, sub-series 10. The last two rows use the constants of
// series_index.h, so that the table and the index strings agree.
constexpr SeriesMenu menuTable[] = {
    {.number = 0, .name = "Rookies", .picture = "xfi25livery1",
     .description = "The first step onto the oval racing ladder. Show 'em what you've got!", .subSeries = rookies},
    {.number = 1, .name = "Superspeedways", .picture = "cup25livery6",
     .description = "Learn the challenges of high speed pack racing.", .subSeries = superspeedways},
    {.number = 2, .name = "Cookie Cutters", .picture = "cup25livery5",
     .description = "They say they all look the same, but the 1.5 mile oval is one you must master.",
     .subSeries = cookieCutters},
    {.number = 3, .name = "Short Tracks", .picture = "cup25livery12",
     .description = "Time to get physical! These tracks are tight and congested, with little room for error.",
     .subSeries = shortTracks},
    {.number = 4, .name = "Class", .picture = "cup25livery11",
     .description = "Build your favourite driver's class to unlock the toughest challenges.", .subSeries = classSeries},
    {.number = 5, .name = "Team", .picture = "cup25livery9",
     .description = "The weight of the team rests on your shoulders. Time to deliver!", .subSeries = teamSeries},
    {.number = 6, .name = "Manufacturer", .picture = "cup25livery45",
     .description = "Back your favourite manufacturer and take them to the top.", .subSeries = manufacturerSeries},
    {.number = 7, .name = "Type", .picture = "cup25livery1",
     .description = "Some drive clean, some not so much. Play to your drivers strengths here.",
     .subSeries = typeSeries},
    {.number = 8, .name = "Rarity", .picture = "cup25livery24",
     .description = "Proven winners wear their stars with pride. Rarer drivers win bigger rewards!",
     .subSeries = raritySeries},
    {.number = seasonsMenu, .name = "Seasons", .picture = "cup25livery22",
     .description = "The complete calendars. The ultimate challenge!", .subSeries = seasons},
    {.number = modsMenu, .name = "Mods", .picture = "cup03livery97",
     .description = "Community made mod series sets!"},
};
// clang-format on

}  // namespace

// The table is local to this source file, so the lookups in series_data.cpp reach it through this
// call. The span copies nothing and refers to constants that exist for the whole run, which is why
// findMenu and find may return pointers to its elements and callers may keep them. The result is
// the same on each call and is never empty.
std::span<const SeriesMenu> SeriesData::menus() {
    return menuTable;
}

}  // namespace corvane
