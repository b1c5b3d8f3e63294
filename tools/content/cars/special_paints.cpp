// The alt paints whose name or theme says what they should look like.
#include <array>

#include "cars/inks.h"
#include "cars/novelties.h"
#include "cars/schemes.h"
#include "common/motifs.h"

namespace corvane::content {
namespace {

using namespace ink;
using namespace novelty;

// Labels are an alt's name without its "#1 ". What a row leaves out stays as on the stock paint.
struct Special {
    // Labels are compared whole. A row with fewer than five leaves the remaining slots as empty
    // views, and a sixth label doesn't compile until the array grows.
    std::array<std::string_view, 5> labels;
    // Null leaves the livery's scheme alone, as an empty palette or slogan leaves its palette or
    // sponsor.
    Pattern pattern = nullptr;
    std::optional<Palette> palette;
    std::string_view slogan;
    // Unlike the pattern, this is copied even when null, so a row without hood art clears whatever
    // the livery had there. Damage works the same way: a row that doesn't name it sets None.
    Pattern hoodArt = nullptr;
    Damage damage = Damage::None;
    // Where several cars wear the paint, each keeps a deep shade of its own colour as the base.
    bool onOwnColor = false;
};

// Rows are tried from the top and the first one holding the label wins. No label stands in two
// rows, so their order has no effect as long as that holds. Matching is exact and minds case: "#2
// Cup" finds a row, "#2 Big Cup" finds none. Each row that sets onOwnColor also has a palette,
// whose base then gives way to the car's own shade.
constexpr Special specials[] = {
    {.labels = {"Dirty", "Roval"}, .damage = Damage::Dirty},
    {.labels = {"Taped", "Clashed", "Duck Num", "Lawnmower"}, .damage = Damage::Taped},
    {.labels = {"Junked", "Un Aero", "Open Wheel", "Half Off"}, .damage = Damage::Stripped},

    {.labels = {"Patriot", "USO"}, .pattern = starsAndStripes, .palette = {{navy, red, white}}},
    {.labels = {"Military", "Guarded"}, .pattern = blotches, .palette = {{olive, sand, brown}}, .hoodArt = roundel},
    {.labels = {"Navy"}, .pattern = blotches, .palette = {{navy, slate, sky}}, .hoodArt = roundel},
    {.labels = {"Warhawk", "Beast"}, .pattern = sharkMouth, .palette = {{olive, red, white}}, .hoodArt = roundel},
    {.labels = {"Halloween"},
     .pattern = cobwebs,
     .palette = {{black, purple, lime}},
     .hoodArt = pumpkin,
     .onOwnColor = true},

    {.labels = {"Winner", "LTT Winner", "The 500"},
     .pattern = confetti,
     .palette = {{black, gold, white}},
     .hoodArt = laurels,
     .onOwnColor = true},
    {.labels = {"Champ", "Champion", "Cup"},
     .pattern = chequeredTail,
     .palette = {{black, gold, cream}},
     .hoodArt = laurels,
     .onOwnColor = true},
    {.labels = {"Final 4"},
     .pattern = lightning,
     .palette = {{black, yellow, white}},
     .slogan = "FINAL FOUR",
     .onOwnColor = true},
    {.labels = {"All Star"}, .pattern = sunburst, .palette = {{silver, navy, red}}, .hoodArt = roundel},
    {.labels = {"40 Years"}, .pattern = spearhead, .palette = {{maroon, red, gold}}, .slogan = "40 YEARS"},
    {.labels = {"QZ10", "QZ Is 10", "QZ2 Crew"},
     .pattern = confetti,
     .palette = {{black, amber, white}},
     .slogan = "CORVANE CREW"},
    {.labels = {"Time Trial"}, .pattern = chequeredTail, .palette = {{purple, white, amber}}, .slogan = "TIME TRIAL"},
    {.labels = {"Platinum"}, .pattern = flanks, .palette = {{silver, white, black}}, .slogan = "PLATINUM"},
    {.labels = {"Icon"}, .pattern = flanks, .palette = {{black, silver, red}}, .slogan = "ICON"},
    {.labels = {"Final Ride", "Tribute"},
     .pattern = twinStripes,
     .palette = {{black, gold, white}},
     .slogan = "THANK YOU"},
    {.labels = {"BLM"}, .pattern = flanks, .palette = {{black, carbon, white}}, .slogan = "UNITY"},

    {.labels = {"Snowball"},
     .pattern = snowfall,
     .palette = {{blue, sky, white}},
     .hoodArt = snowflake,
     .onOwnColor = true},
    {.labels = {"Winter Trophy"}, .pattern = snowfall, .palette = {{navy, cyan, white}}, .hoodArt = laurels},
    {.labels = {"Whiteout"}, .pattern = blotches, .palette = {{white, silver, sky}}},
    {.labels = {"Sunset"}, .pattern = sunset, .palette = {{purple, coral, yellow}}},
    {.labels = {"Hawaiian"}, .pattern = flowers, .palette = {{teal, pink, white}}, .slogan = "ALOHA"},
    {.labels = {"High Tide"}, .pattern = waves, .palette = {{sky, blue, white}}, .slogan = "SURF CLUB"},
    {.labels = {"Submarine", "Yellow Sub"}, .pattern = portholes, .palette = {{yellow, red, navy}}, .slogan = "DIVE!"},
    {.labels = {"Pride", "LGBTQ"}, .pattern = rainbow, .palette = {{white, magenta, cyan}}, .slogan = "PRIDE"},

    {.labels = {"Melon"}, .pattern = melon, .palette = {{coral, green, cream}}, .slogan = "MELON"},
    {.labels = {"Meat Pizza"}, .pattern = pizza, .palette = {{yellow, red, brown}}, .slogan = "PEPPO PIZZA"},
    {.labels = {"Veg Pizza"}, .pattern = pizza, .palette = {{cream, green, red}}, .slogan = "PEPPO PIZZA"},
    {.labels = {"Cookie", "Cracker"}, .pattern = bubbles, .palette = {{sand, brown, brown}}, .slogan = "CRUMBO BAKERY"},
    {.labels = {"Skitl"}, .pattern = bubbles, .palette = {{purple, lime, orange}}, .slogan = "POPLIN CANDY"},
    {.labels = {"Snicki"}, .pattern = waves, .palette = {{brown, amber, cream}}, .slogan = "NUTTO BARS"},
    {.labels = {"Seltzer"}, .pattern = bubbles, .palette = {{white, cyan, lime}}, .slogan = "FIZZLO"},
    {.labels = {"Pickle"}, .pattern = bubbles, .palette = {{green, forest, lime}}, .slogan = "BIG DILL"},

    {.labels = {"Mooooo"}, .pattern = blotches, .palette = {{white, black, black}}, .slogan = "MOO DAIRY"},
    {.labels = {"Doggo"}, .pattern = pawPrints, .palette = {{cream, brown, red}}, .slogan = "WOOF"},
    {.labels = {"Lion"}, .pattern = pawPrints, .palette = {{amber, brown, cream}}, .slogan = "ROAR"},
    {.labels = {"Hump Day"}, .pattern = waves, .palette = {{sand, brown, cream}}, .slogan = "DUNES"},
    {.labels = {"Money", "Dolla"}, .pattern = banknotes, .palette = {{forest, mint, gold}}, .slogan = "$$$"},
    {.labels = {"Golfer"}, .pattern = bubbles, .palette = {{green, white, white}}, .slogan = "FORE!"},
    {.labels = {"Galaga", "MLG 1337"}, .pattern = pixels, .palette = {{black, cyan, magenta}}, .slogan = "ARCADE"},
    {.labels = {"Battery", "Energy", "Nitro"},
     .pattern = lightning,
     .palette = {{black, lime, white}},
     .slogan = "BOLTA POWER",
     .onOwnColor = true},
    {.labels = {"Boom", "Super"}, .pattern = sunburst, .palette = {{red, yellow, blue}}, .slogan = "KAPOW!"},
    {.labels = {"Pace Car"}, .pattern = hazardTape, .palette = {{white, black, amber}}, .slogan = "PACE CAR"},
    {.labels = {"Cops"}, .pattern = hazardTape, .palette = {{white, navy, red}}, .slogan = "POLICE"},
    {.labels = {"Hard Work"}, .pattern = hazardTape, .palette = {{amber, black, white}}, .slogan = "HARD WORK"},
    {.labels = {"Cobalt", "Blue Book", "Azure Triple"}, .pattern = spearhead, .palette = {{blue, navy, white}}},
    {.labels = {"Wrangled"}, .pattern = spearhead, .palette = {{yellow, blue, white}}, .slogan = "LASSO DENIM"},
    {.labels = {"Aussie"}, .pattern = twinStripes, .palette = {{forest, yellow, white}}},
};

// The colours of bygone days.
constexpr Palette vintagePalettes[] = {
    {cream, maroon, gold}, {sky, coral, white},   {white, orange, brown},
    {gold, white, red},    {forest, cream, gold}, {cream, teal, orange},
};

// Looks up what follows the first space, so "#2 Final Ride" is sought as "Final Ride". A name
// without a space is sought whole, because find then answers npos and adding 1 wraps round to 0.
// The answer is null when no row matches, otherwise a pointer into the static table, which stays
// valid for the whole run.
const Special* findSpecial(std::string_view name) {
    const std::string_view label = name.substr(name.find(' ') + 1);
    const auto* special =
        std::ranges::find_if(specials, [&](const Special& row) { return std::ranges::count(row.labels, label) > 0; });
    return special == std::end(specials) ? nullptr : special;
}

// Nearly every palette has black, which would make them all alike.
Color deepestColor(const Palette& palette) {
    constexpr float brightest = 0.3F;
    // Black counts as 0.8 rather than 0, so it is chosen only when neither other colour ranks
    // lower. Beside colours of brightness 0.9 and 0.5 the 0.5 one wins; beside 0.9 and 0.95 black
    // does.
    const auto rank = [](Color color) { return color == black ? 0.8F : brightness(color); };
    const Color colors[] = {palette.base, palette.second, palette.trim};
    const Color color = *std::ranges::min_element(colors, {}, rank);
    // The brighter the colour, the more it is darkened: brightness 0.6 gives 1 - 0.3 / 0.6 = 0.5.
    // One at 0.3 or below would give zero or less, which max holds at 0, so it stays as it is. For
    // black the division gives infinity, and max turns that into 0 too.
    return color.darker(std::max(0.0F, 1 - brightest / brightness(color)));
}

void apply(Livery& livery, const Special& special) {
    // Taken before anything else because the palette may be replaced below; read later, it would
    // give a shade of the special's colours instead of the car's.
    const Color own = deepestColor(livery.palette);
    livery.damage = special.damage;
    livery.hoodArt = special.hoodArt;
    if (special.pattern) livery.scheme = {special.pattern, true};
    if (special.palette) livery.palette = *special.palette;
    // Has to follow the palette line, which would otherwise overwrite it. Only the base changes,
    // so the row's other colours still show against it.
    if (special.onOwnColor) livery.palette.base = own;
    // Only the wording changes here; the colours come from the palette above, not from the sponsor
    // table. Slogans are string literals, so a view of one never dangles.
    if (!special.slogan.empty()) livery.sponsor = special.slogan;
}

}  // namespace

// The name goes first: a paint called "#2 Sunset" gets the sunset row even when its theme is
// Throwback. The vintage look is for names that no row claims, and it leaves the livery's damage,
// hood art and sponsor as they were. On false the livery hasn't been touched.
bool applySpecialPaint(Livery& livery, const AltPaint& paint) {
    if (const Special* special = findSpecial(paint.name)) {
        apply(livery, *special);
        return true;
    }
    // Either sign is enough, the theme or the end of the name, so "#3 Night Throwback" counts
    // whatever its theme.
    if (paint.theme != AltTheme::Throwback && !paint.name.ends_with("Throwback")) return false;
    // The seed comes from the car and alt alone, not from a generator shared between paints, so
    // adding or reordering other paints doesn't change this one. The palette is drawn before the
    // scheme; swapping the two picks would give existing throwbacks a different look.
    Random random(seedOf(liveryName(paint.id().car, paint.alt)));
    livery.palette = random.pick(vintagePalettes);
    livery.scheme = random.pick(vintageSchemes());
    return true;
}

}  // namespace corvane::content
