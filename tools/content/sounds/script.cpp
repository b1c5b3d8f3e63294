/*
 * Holds the commentator's text as a table, one row for each race event. The generator's
 * addCommentary turns every line into a sound of its own, named after the row's list and the
 * line's place in it, and passes the row's excitement on to the voice.
 */
#include "commentator.h"

namespace corvane::content {

// Short lines, because the race moves on, and none that names a driver, a place or a lap.
std::vector<CommentaryScript> commentaryScripts() {
    // Each row gives the list name, the excitement and the lines, with excitement running here
    // from 0.2 for a calm remark to 1 for a wreck. Lines count from 1 within their row, so "Last
    // lap, it's now or never!" ends in whiteFlag2. Since the name also seeds the random stream, a
    // line put in the middle of a row renames and reseeds those after it, while one added at the
    // end leaves the others alone.
    return {
        {"greenFlag",
         0.2F,
         {"The field is lined up and ready to go.", "Two by two, they come to the green.",
          "Pull those belts tight, here they come.", "The fans are on their feet for this one."}},
        {"start",
         0.8F,
         {"Green flag, and we are racing!", "The green is out, here we go!", "And they roar across the line!",
          "Foot to the floor, the race is on!"}},
        {"restartFront",
         0.3F,
         {"Up near the front for this restart.", "A good restart here could win it.",
          "Right with the leaders, coming to green."}},
        {"restartMiddle",
         0.3F,
         {"Restarting in the thick of the pack.", "Traffic ahead, and traffic behind.",
          "Middle of the field, with work to do."}},
        {"restartBack",
         0.2F,
         {"A long way back for this restart.", "From back here, the only way is up.",
          "It will take some drive from the back."}},
        {"whiteFlag",
         0.8F,
         {"White flag, one lap to go!", "Last lap, it's now or never!", "One more time around, who wants it?"}},
        {"whiteFlagLeader",
         0.9F,
         {"Out in front with one lap to go!", "The leader takes the white flag!",
          "One lap from victory, just hold on!"}},
        {"caution",
         0.3F,
         {"The yellow flag is out.", "Caution on the speedway.", "We are under caution, folks.",
          "That will bunch up the field."}},
        {"crash",
         1,
         {"Trouble! There's a car around!", "Contact, and around they go!", "Oh no, we have a wreck!",
          "Look out, somebody is spinning!"}},
        {"bigCrash",
         1,
         {"It's the big one! Cars everywhere!", "Half the field is in this one!", "They just keep piling in!"}},
        {"wallHit",
         0.6F,
         {"Into the wall, but still going!", "That one will leave a mark.", "A brush with the wall there!",
          "Too high, and there goes the paint."}},
        {"newLeader", 0.8F, {"We have a new leader!", "What a move, and into the lead!", "All the way to the front!"}},
    };
}

}  // namespace corvane::content
