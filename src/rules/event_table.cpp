/*
 * Holds the built-in events and their chapters as constant data and hands them out through one
 * span. A chapter array takes effect only through the `builtInChapters` of a row in `eventTable`,
 * so it must stand above that table. The lookups in EventData go by `number`, not by position, and
 * copy a Chapter together with its views, which stay valid because the texts are constants. A
 * field that a row leaves out keeps its default, an empty text, 0 or false. Each chapter either
 * narrows the choice of car with `restriction` or names a `playerCar`, never both.
 */
#include "catalogue/teams.h"
#include "rules/event_data.h"
#include "rules/prize_pools.h"

namespace corvane {
namespace {

using enum RestrictionKind;

// Saves know a chapter by its event and number, so those never change.
// clang-format off
constexpr Chapter pardineStory[] = {
    {.number = 0, .title = "Where It All Began", .picture = "SuperTriOval",
     .description = "May 5th 2004. Ten starts into his career, a quiet rookie called Pardine finds the front at "
                    "Fontana and stays there.",
     .aiLevel = 8, .minClass = 2, .restriction = {Team, teamCode(7)}, .trackList = "5", .prize = "Pardine",
     .setPrize = "10"},
    {.number = 1, .title = "Daytona!", .picture = "SuperTriOval",
     .description = "February 10th 2007. Pardine has never led the biggest race of the year when it mattered. Today "
                    "that changes.",
     .aiLevel = 9, .minClass = 3, .restriction = {Team, teamCode(7)}, .trackList = "1", .prize = "Pardine",
     .setPrize = "20"},
    {.number = 2, .title = "First Of Many", .picture = "BigOval",
     .description = "November 3rd 2007. One race left and one hand on the trophy. Win at Homestead and the first "
                    "title is yours.",
     .aiLevel = 10, .minClass = 4, .restriction = {Team, teamCode(7)}, .trackList = "21", .prize = "Pardine",
     .setPrize = "35"},
    {.number = 3, .title = "Phoenix Nights", .picture = "cup20livery48alt1",
     .description = "April 25th 2009. The sun drops, the desert cools and the 48 comes alive. Take it to the front "
                    "under the lights.",
     .aiLevel = 11, .minClass = 3, .restriction = {Car, "48"}, .trackList = "4", .prize = altPaintPrize,
     .setPrize = "cup20livery48alt1"},
    {.number = 4, .title = "Half Century", .picture = "Bristol",
     .description = "August 6th 2011. Forty-nine wins, and not one of them at Bristol. Make the fiftieth the hardest"
                    " of them all.",
     .aiLevel = 12, .minClass = 3, .restriction = {Car, "48"}, .trackList = "8", .prize = "Pardine", .setPrize = "50"},
    {.number = 5, .title = "Daytona! Again!", .picture = "cup20livery48alt3",
     .description = "February 8th 2014. They called the first one luck. Work the draft and give them a second to "
                    "explain.",
     .aiLevel = 13, .minClass = 4, .restriction = {Car, "48"}, .trackList = "1", .prize = altPaintPrize,
     .setPrize = "cup20livery48alt3"},
    {.number = 6, .title = "Serial Champion", .picture = "BigOval",
     .description = "November 7th 2015. Six titles on the shelf and room for one more. Beat the field at Homestead "
                    "to make it seven.",
     .aiLevel = 14, .minClass = 4, .restriction = {Car, "48"}, .trackList = "21", .prize = "Pardine", .setPrize = "70"},
    {.number = 7, .title = "Eleventh Heaven", .picture = "cup20livery48alt2",
     .description = "May 12th 2018. Ten times the Dover concrete has belonged to Pardine. Go back for number eleven.",
     .aiLevel = 15, .minClass = 5, .restriction = {Car, "48"}, .trackList = "11", .prize = altPaintPrize,
     .setPrize = "cup20livery48alt2"},
};

// The AI level climbs by one a chapter, from 8 to 15, which is `maxAILevel`. The minimum class
// does not climb steadily: it goes 2, 3, 4 for `teamCode(1)`, drops back to 3 when number 3 asks
// for `teamCode(4)`, and ends at 5. {Car, "3"} compares the race number alone, so a 3 from any
// carset meets it. What `setPrize` means depends on `prize`: "Voskell" with "10" is ten car parts,
// while `altPaintPrize` needs the name of a paint. No chapter gives `raceLaps`, so a change of
// `aiLevel` can also change the length of the race.
constexpr Chapter voskellStory[] = {
    {.number = 0, .title = "The Winston Way", .picture = "TriOval",
     .description = "May 6th 1978. A borrowed car, a set of used tyres and a name nobody knows. Get Voskell "
                    "noticed at Charlotte.",
     .aiLevel = 8, .minClass = 2, .restriction = {Team, teamCode(1)}, .trackList = "13", .prize = "Voskell",
     .setPrize = "10"},
    {.number = 1, .title = "South Southeast", .picture = "Bristol",
     .description = "July 8th 1978. The old hands say a newcomer can't last the distance at Bristol. Outlast every "
                    "one of them.",
     .aiLevel = 9, .minClass = 3, .restriction = {Team, teamCode(1)}, .trackList = "8", .prize = "Voskell",
     .setPrize = "15"},
    {.number = 2, .title = "Sophomore Season", .picture = "LongOval",
     .description = "June 9th 1979. Second season, no more excuses. Elbow your way to the front at Martinsville and "
                    "keep the brakes alive.",
     .aiLevel = 10, .minClass = 4, .restriction = {Team, teamCode(1)}, .trackList = "6", .prize = "Voskell",
     .setPrize = "20"},
    {.number = 3, .title = "RDG Calling", .picture = "cup20livery3alt3",
     .description = "July 16th 1983. Ridgeback Racing has a seat free and a stopwatch running. Win at Atlanta and "
                    "the drive is yours.",
     .aiLevel = 11, .minClass = 3, .restriction = {Team, teamCode(4)}, .trackList = "2", .prize = altPaintPrize,
     .setPrize = "cup20livery3alt3"},
    {.number = 4, .title = "Pass In The Grass", .picture = "TriOval",
     .description = "June 4th 1988. Squeezed off the road at full speed, Voskell never lifts. Hold on to the 3 and "
                    "hold on to the lead.",
     .aiLevel = 12, .minClass = 3, .restriction = {Car, "3"}, .trackList = "13", .prize = "Voskell", .setPrize = "25"},
    {.number = 5, .title = "It Hurt So Good", .picture = "cup20livery3alt4",
     .description = "September 10th 1994. Two cracked ribs, and a doctor who said no. Grit your teeth and win at "
                    "Indianapolis anyway.",
     .aiLevel = 13, .minClass = 4, .restriction = {Car, "3"}, .trackList = "20", .prize = altPaintPrize,
     .setPrize = "cup20livery3alt4"},
    {.number = 6, .title = "20th Time Lucky", .picture = "BigOval",
     .description = "February 7th 1997. Nineteen tries at Daytona, nineteen ways to lose it. Don't let there be a "
                    "twentieth.",
     .aiLevel = 14, .minClass = 5, .restriction = {Car, "3"}, .trackList = "1", .prize = "Voskell", .setPrize = "30"},
    {.number = 7, .title = "Talladega Tenth", .picture = "cup20livery3alt2",
     .description = "April 17th 1999. Buried in the pack with time running out, Voskell sees gaps nobody else can. "
                    "Find them.",
     .aiLevel = 15, .minClass = 5, .restriction = {Car, "3"}, .trackList = "10", .prize = altPaintPrize,
     .setPrize = "cup20livery3alt2"},
};

// These races join late, and the gap between `startingLap` and `raceLaps` is what the descriptions
// promise: 326 - 324 leaves the two laps of number 0, 201 - 192 the nine of number 5, and 268 -
// 265 the three of number 7. Change either number and the text must follow. Numbers 0, 4, 8 and 10
// put the player in a given car, and the rest restrict the player's choice. In the grid of number
// 0 the player has the second slot, on the front row, and the 24 the seventh, which opens the
// fourth row. Designated initializers must keep the order in which Chapter declares its fields.
constexpr Chapter kelloranStory[] = {
    {.number = 0, .title = "Big Boots To Fill", .picture = "cup01livery29",
     .description = "April 7th 2001. A legend's car, a rookie's nerves and two laps to go. Beat the 24 by a whisker,"
                    " and keep it clean.",
     .aiLevel = 12, .minClass = 1, .trackList = "2", .prize = "Kelloran20", .setPrize = "30",
     .fieldCarset = "cup01", .playerCar = "cup01livery29", .customField = "cup01MomentsAtlanta", .raceLaps = 326,
     .startingLap = 324, .moment = "Vurovur01",
     .gridOrder = "x,player,x,x,x,x,24"},
    {.number = 1, .title = "The Yard Of Bricks", .picture = "Indianapolis",
     .description = "July 12th 2003. Ten laps stand between Kelloran and the bricks. Those long straights give you "
                    "nowhere to hide.",
     .aiLevel = 4, .minClass = 2, .restriction = {Team, teamCode(4)}, .trackList = "20", .prize = "Kelloran20",
     .setPrize = "35",
     .raceLaps = 161, .startingLap = 151},
    {.number = 2, .title = "The Great American", .picture = "SuperTriOval",
     .description = "February 9th 2008. Ten laps left at Daytona and the whole pack still in it. Pick a lane and "
                    "make it work.",
     .aiLevel = 7, .minClass = 3, .restriction = {Driver, "Kelloran"}, .trackList = "1", .prize = "Kelloran23",
     .setPrize = "35",
     .raceLaps = 201, .startingLap = 191},
    {.number = 3, .title = "The Tandem Tango", .picture = "Talladega",
     .description = "October 9th 2010. Nobody wins Talladega alone. Find a partner, push to the front and choose "
                    "when to leave them.",
     .aiLevel = 10, .minClass = 3, .restriction = {Driver, "Kelloran"}, .trackList = "10", .prize = "Kelloran23",
     .setPrize = "40",
     .raceLaps = 201, .startingLap = 191},
    {.number = 4, .title = "Heartbreaker", .picture = "cup23livery4alt1",
     .description = "June 2nd 2012. The leaders are running on fumes at Charlotte. Be close enough to break a heart "
                    "on the last lap.",
     .aiLevel = 11, .minClass = 3, .trackList = "13", .prize = altPaintPrize, .setPrize = "cup23livery4alt1",
     .fieldCarset = "cup23", .playerCar = "cup23livery4", .raceLaps = 401, .startingLap = 386},
    {.number = 5, .title = "Clash Of Titans", .picture = "SuperTriOval",
     .description = "April 13th 2013. Three champions, nine laps and all the room in the world at Fontana. Be the "
                    "one left in front.",
     .aiLevel = 12, .minClass = 3, .restriction = {Driver, "Kelloran"}, .trackList = "5", .prize = "Kelloran23",
     .setPrize = "40",
     .raceLaps = 201, .startingLap = 192},
    {.number = 6, .title = "Win And In", .picture = "Phoenix",
     .description = "October 25th 2014. Second place is no use tonight. Only a win at Phoenix puts Kelloran in the "
                    "title decider.",
     .aiLevel = 14, .minClass = 4, .restriction = {Driver, "Kelloran"}, .trackList = "4", .prize = "Kelloran22",
     .setPrize = "35",
     .raceLaps = 313, .startingLap = 292},
    {.number = 7, .title = "Chase For The Cup", .picture = "cup23livery4alt2",
     .description = "November 1st 2014. A whole season comes down to three laps at Homestead. Win the race and you "
                    "win the cup.",
     .aiLevel = 15, .minClass = 4, .restriction = {Driver, "Kelloran"}, .trackList = "21", .prize = altPaintPrize,
     .setPrize = "cup23livery4alt2",
     .raceLaps = 268, .startingLap = 265},
    {.number = 8, .title = "Superman", .picture = "qz2selivery4",
     .description = "April 2nd 2016. Old tyres, two laps and the 19 filling the mirror. Win it by a hair without "
                    "putting him in the wall.",
     .aiLevel = 15, .minClass = 4, .trackList = "4", .prize = "Kelloran22", .setPrize = "40",
     .fieldCarset = "qz2se", .playerCar = "qz2selivery4", .customField = "qz2sePhoenix16", .raceLaps = 313,
     .startingLap = 311, .moment = "Phoenix16",
     .gridOrder = "x,player,x,x,x,x,x,x,19"},
    {.number = 9, .title = "Cloud Nine", .picture = "TinyOval",
     .description = "August 15th 2020. Eight wins already this year, and eighty bruising laps of Bristol between you"
                    " and the ninth.",
     .aiLevel = 15, .minClass = 4, .restriction = {Driver, "Kelloran"}, .trackList = "8", .prize = "Kelloran22",
     .setPrize = "40",
     .raceLaps = 501, .startingLap = 420},
    {.number = 10, .title = "Vintage Kelloran", .picture = "cup22livery4alt1",
     .description = "July 9th 2022. They say Kelloran's best days are behind him. There's a long afternoon at "
                    "Richmond to answer that.",
     .aiLevel = 15, .minClass = 3, .trackList = "9", .prize = altPaintPrize, .setPrize = "cup22livery4alt1",
     .fieldCarset = "cup22", .playerCar = "cup22livery4", .raceLaps = 401, .startingLap = 256},
};

// Numbering starts at 1 here, which is harmless because `findChapter` compares `number` and never
// indexes. In the grid of number 1 the cars stand in slots 1, 9, 15 and so on, all odd, so the "x"
// entries string the field out in a single column. Nine cars are ahead of the player in slot 41,
// which makes the tenth place of the description. Adjacent literals are joined as they are, so a
// grid split over two lines needs the comma at the end of the first. Number 2 gives no `raceLaps`,
// so its finish follows from the circuit and AI level 10, and lap 14 has to come before it.
constexpr Chapter modernEra[] = {
    {.number = 1, .title = "Zerlith's Gamble", .picture = "cup22livery1alt2",
     .description = "October 8th 2022. Tenth won't do, and there is one lap left. Hit the wall on the back straight "
                    "and ride it to the top five.",
     .aiLevel = 10, .minClass = 1, .trackList = "6", .prize = "1Star",
     .fieldCarset = "cup22", .playerCar = "cup22livery1", .customField = "cup22Zerlith", .raceLaps = 501,
     .startingLap = 500, .modifier = "wallride", .moment = "ZerlithWallride",
     .gridOrder = "20,x,x,x,x,x,x,x,5,x,x,x,x,x,2,x,x,x,x,x,6,x,x,x,11,x,x,x,22,x,24,x,x,x,45,x,x,x,14,"
                  "x,player,x,9,x,x,x,21"},
    {.number = 2, .title = "Wide Open Wheels", .picture = "irl23livery2",
     .description = "May 6th 2023. Wheel to wheel at Fort Worth with no fenders to lean on. Take the win and leave "
                    "the 5 in one piece.",
     .aiLevel = 10, .minClass = 1, .trackList = "7", .prize = "1Star",
     .fieldCarset = "irl23", .playerCar = "irl23livery2", .startingLap = 14, .moment = "WideOpenWheels",
     .gridOrder = "player,x,5,x,x,x,10,x,18"},
    {.number = 3, .title = "A Photo For Three", .picture = "cup24livery99",
     .description = "March 9th 2024. Three cars, one line and a photograph to split them. Edge out the 12 and the 8 "
                    "at Atlanta.",
     .aiLevel = 1, .minClass = 1, .trackList = "2", .prize = altPaintPrize, .setPrize = "cup24livery99alt2",
     .fieldCarset = "cup24", .playerCar = "cup24livery99", .raceLaps = 261, .startingLap = 259,
     .moment = "PhotoForThree",
     .gridOrder = "12,x,8,x,player,x,x,2,23,x,47,1,x,34,x,54,19,17,x,7,41,x,x,31,21,15,x,24,9"},
};

// Both races start with one lap left, 201 - 200 and 293 - 292, so there is no time to make up a
// poor grid. The player has the fifth slot in each, at the head of the third row, with the first
// slot taken by the rival of the description, the 1 or the 97. The "x" entries between them
// matter: without them the player would move up to the second slot, beside that rival.
// `customField` and `moment` are keys looked up elsewhere, one for a fixed field and one for the
// criteria of the challenge, so neither can be reworded like a title or a description.
constexpr Chapter classics[] = {
    {.number = 0, .title = "Daytona '79", .picture = "cup79livery11",
     .description = "February 1979. Last lap, and neither leader will give an inch. Take the 1 out with you and let "
                    "the 43 slip by.",
     .aiLevel = 5, .minClass = 1, .trackList = "1", .prize = "1Star",
     .fieldCarset = "cup79", .playerCar = "cup79livery11", .customField = "cup79MomentsDaytona", .raceLaps = 201,
     .startingLap = 200, .modifier = "delicate", .moment = "Daytona79",
     .gridOrder = "1,x,x,x,player,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,43"},
    {.number = 1, .title = "Hadley By Inches", .picture = "cup03livery32",
     .description = "April 2003. One lap of Darlington, door to door with the 97. Wreck together and slide over the "
                    "line first.",
     .aiLevel = 10, .minClass = 1, .trackList = "19", .prize = "1Star",
     .fieldCarset = "cup03", .playerCar = "cup03livery32", .customField = "MomentsDarlington03", .raceLaps = 293,
     .startingLap = 292, .modifier = "delicate", .moment = "Darlington03",
     .gridOrder = "97,x,x,x,player"},
};

// In each chapter `picture` shows the car that the player drives, while `setPrize` names an alt
// paint of a different car, so the two are not meant to match. The grids carry the challenge. In
// number 0 the player comes last, in slot 41, behind the forty cars that the description counts.
// Number 4 lists 44 cars besides the player, which leaves room for the thirty that have to be
// wrecked; taking cars out of that grid eats into the margin. It is also the one chapter here that
// leaves `noCautions` at false. Dropping an "x" moves up every car after it and can switch its
// column.
constexpr Chapter anniversary[] = {
    {.number = 0, .title = "Back To The Front", .picture = "cup25livery11",
     .description = "Forty cars ahead of you and nothing behind. How quickly can you draft from last to first at "
                    "Daytona?",
     .aiLevel = 12, .minClass = 1, .trackList = "1", .prize = altPaintPrize, .setPrize = "cup25livery15alt1",
     .fieldCarset = "cup25", .playerCar = "cup25livery11", .raceLaps = 201, .startingLap = 180, .moment = "QZ10BTTF",
     .noCautions = true,
     .gridOrder = "22,6,12,47,34,20,5,8,48,24,99,0,91,23,40,88,1,43,38,9,19,2,45,35,21,54,56,17,60,3,4,51,41,"
                  "71,42,84,10,7,77,16,player"},
    {.number = 1, .title = "Total Domination", .picture = "cup25livery5",
     .description = "Winning isn't enough. Get to the front at Charlotte, break the draft and put daylight between "
                    "you and second.",
     .aiLevel = 1, .minClass = 1, .trackList = "13", .prize = altPaintPrize, .setPrize = "cup25livery16alt1",
     .fieldCarset = "cup25", .playerCar = "cup25livery5", .raceLaps = 401, .startingLap = 395, .moment = "QZ10TD",
     .noCautions = true,
     .gridOrder = "9,6,12,24,48,1,player,20,8,34,99,0,91,47,23,40,88,43,38,19,2,45,35,21,54,56,17,60,3,4,51,"
                  "41,71,42,50,67,84,10,7,77,16"},
    {.number = 2, .title = "Shower Of Sparks", .picture = "cup25livery1",
     .description = "Martinsville is littered with cars in trouble. Thread your way through, gain all the places you"
                    " can and don't wreck.",
     .aiLevel = 10, .minClass = 1, .trackList = "6", .prize = altPaintPrize, .setPrize = "cup25livery17alt1",
     .fieldCarset = "cup25", .playerCar = "cup25livery1", .raceLaps = 401, .startingLap = 397, .modifier = "sparks",
     .moment = "QZ10SOS", .noCautions = true,
     .gridOrder = "22,6,x,x,x,12,x,47,34,player,x,x,x,20,5,x,8,48,x,24,x,x,x,99,0,x,91,x,23,40,x,88,x,x,x,"
                  "43,38,x,x,x,9,19,2,45,x,35,21,54,56,17,x,x,x,60,3,4,51,41,71,42,84,x,x,10,7,77,16"},
    {.number = 3, .title = "Rush Hour", .picture = "cup25livery8",
     .description = "Bristol is jammed solid and you're at the back of the queue. Reach the lead as fast as the "
                    "traffic allows.",
     .aiLevel = 12, .minClass = 1, .trackList = "8", .prize = altPaintPrize, .setPrize = "xfi25livery18alt1",
     .fieldCarset = "cup25", .playerCar = "cup25livery8", .raceLaps = 201, .startingLap = 150, .moment = "QZ10RH",
     .noCautions = true,
     .gridOrder = "22,6,12,47,34,20,5,8,48,24,99,0,91,23,40,88,1,43,38,9,19,2,45,35,21,54,56,17,60,3,4,51,41,"
                  "71,42,84,10,7,77,16,player"},
    {.number = 4, .title = "The Whole Field", .picture = "cup25livery6",
     .description = "Talladega, three laps to go, everybody bunched up tight. Start the big one and take at least "
                    "thirty cars with you.",
     .aiLevel = 13, .minClass = 1, .trackList = "10", .prize = altPaintPrize, .setPrize = "cup25livery19alt1",
     .fieldCarset = "cup25", .playerCar = "cup25livery6", .raceLaps = 189, .startingLap = 186, .moment = "QZ10TWF",
     .gridOrder = "24,2,47,5,x,60,22,x,player,x,11,4,38,x,48,45,x,3,99,1,41,x,x,x,71,34,43,54,x,10,77,12,20,"
                  "17,x,x,9,19,x,23,35,56,67,50,16,7,62,x,21,8,51,33,15,x,x,x,40,x,88,42,44,78"},
};

// The four chapters share circuit, AI level, last lap and starting lap, so that only the car
// differs; a change to one of these belongs in all four. Each is driven in the plain livery and
// pays an alt paint of the same car, which is also its picture: cup24livery22 earns
// cup24livery22alt3. There is no `moment`, so a chapter brings no challenge goals of its own.
// These chapters belong to the special event. When its code is withdrawn from the settings,
// `chapters` still returns them but `findOffered` does not, and a race already set up from them
// may no longer start.
constexpr Chapter championshipRace[] = {
    {.number = 0, .title = "Fennimar Delivers", .picture = "cup24livery22alt3",
     .description = "Fennimar has been here before and knows how it's done. Thirty laps of Phoenix stand between the"
                    " 22 and the title.",
     .aiLevel = 12, .minClass = 1, .trackList = "4", .prize = altPaintPrize, .setPrize = "cup24livery22alt3",
     .fieldCarset = "cup24", .playerCar = "cup24livery22", .raceLaps = 313, .startingLap = 282},
    {.number = 1, .title = "Mosley Has His Day", .picture = "cup24livery45alt2",
     .description = "Fast all year and never once the favourite. Take the 45 to the front and make Mosley a champion.",
     .aiLevel = 12, .minClass = 1, .trackList = "4", .prize = altPaintPrize, .setPrize = "cup24livery45alt2",
     .fieldCarset = "cup24", .playerCar = "cup24livery45", .raceLaps = 313, .startingLap = 282},
    {.number = 2, .title = "A Crown For Crandall", .picture = "cup24livery12alt3",
     .description = "The 12 scraped into the final by a single point. Finish the comeback and put Crandall on the "
                    "throne.",
     .aiLevel = 12, .minClass = 1, .trackList = "4", .prize = altPaintPrize, .setPrize = "cup24livery12alt3",
     .fieldCarset = "cup24", .playerCar = "cup24livery12", .raceLaps = 313, .startingLap = 282},
    {.number = 3, .title = "Tolliver Goes All In", .picture = "cup24livery24alt2",
     .description = "Tolliver has tried patience, and it finished second. Throw everything at it in the 24 this time.",
     .aiLevel = 12, .minClass = 1, .trackList = "4", .prize = altPaintPrize, .setPrize = "cup24livery24alt2",
     .fieldCarset = "cup24", .playerCar = "cup24livery24", .raceLaps = 313, .startingLap = 282},
};

// An event with this list shows "Live!" in any game week from 1 on, not just up to 12. `isLiveIn`
// looks for an entry inside the digits of the week, and a positive number has at least one digit
// from 1 to 9: week 13 matches through "1" and "3", and week 20 through "2". The entries 10, 11
// and 12 add no further match, but they do appear in the list as written.
constexpr std::string_view everyWeek = "1,2,3,4,5,6,7,8,9,10,11,12";

// Rows stand by rising `number`, and `loadEvents` keeps that order without sorting, so a new row
// goes in its place. The gap at 2 does no harm, since lookups compare numbers. The `weeks` of the
// first three rows overlap more than they seem to, because an entry matches inside the digits of
// the week. In week 12 all three are live: "12" for number 0, "2" for number 1 and "1" for number
// 3. In week 3 or 7 none of them is, and all three are covered. Progression rows open chapter by
// chapter, while Replay rows are open throughout.
constexpr WeeklyEvent eventTable[] = {
    {.number = 0, .name = "Quiet Storm", .type = EventType::Progression, .weeks = "4,8,12", .picture = "cup20livery48",
     .description = "Relive Pardine's finest moments on the road to seven championships.",
     .builtInChapters = pardineStory},
    {.number = 1, .name = "Iron Nerve", .type = EventType::Progression, .weeks = "2,6,10",
     .picture = "cup20livery3alt2",
     .description = "Nobody wanted Voskell in their mirror. Go back and find out why.",
     .builtInChapters = voskellStory},
    {.number = 3, .name = "Last Word", .type = EventType::Progression, .weeks = "1,5,9", .picture = "cup22livery4",
     .description = "From a nervous debut to the title, these are the biggest races of Kelloran's career.",
     .builtInChapters = kelloranStory},
    {.number = 4, .name = "Modern Era", .type = EventType::Replay, .weeks = everyWeek, .picture = "cup22livery1alt2",
     .description = "Memorable races from recent years.",
     .builtInChapters = modernEra},
    {.number = 5, .name = "Classics", .type = EventType::Replay, .weeks = everyWeek, .picture = "cup79livery1",
     .description = "Reliving famous wrecks and familiar fueds.",
     .builtInChapters = classics},
    {.number = 6, .name = "10th Anniversary", .type = EventType::Replay, .weeks = everyWeek,
     .picture = "cup25livery10alt1",
     .description = "Rebooted Challenges from 2015 Corvane, now with Leaderboards!.",
     .builtInChapters = anniversary},
    {.number = specialEventNumber, .name = "The Championship Race", .type = EventType::Replay, .weeks = everyWeek,
     .picture = "Phoenix",
     .description = "The Final 4 is set! Now drive each of them to the championship in Phoenix!",
     .builtInChapters = championshipRace},
};
// clang-format on

}  // namespace

// The span covers the whole table, the special event's row included, whatever the settings say. A
// caller that shows or starts events has to go through `loadEvents` or `findEvent`, which apply
// `isListed`. The table lives as long as the program, so pointers and views taken from it never
// expire, and `findEvent` can return the address of a row.
std::span<const WeeklyEvent> EventData::builtInEvents() {
    // The span takes its length from the array type, so a row added to or removed from the table
    // needs no count to be kept in step.
    return eventTable;
}

}  // namespace corvane
