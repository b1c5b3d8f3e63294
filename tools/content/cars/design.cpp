// Decides what each car wears. Nothing is left to chance: every choice is seeded by a name.
#include <numeric>
#include <stdexcept>
#include <string>

#include "cars/schemes.h"
#include "cars/sponsors.h"
#include "catalogue/teams.h"

namespace corvane::content {
namespace {

// The carset whose cars are all alike but for their colours, and the one that is a single team in name only.
constexpr std::string_view oneMakeCarset = "irc00";
constexpr std::string_view worksCarset = "qzc15";

struct Era {
    std::string_view carset;
    Shape shape;
};

constexpr Era earlierEras[] = {
    {"cup79", Shape::Classic},    {"cup01", Shape::Millennium}, {"cup03", Shape::Millennium},
    {"irc00", Shape::Millennium}, {"arc25", Shape::Millennium}, {"cup20", Shape::Coupe},
    {"qzc15", Shape::Coupe},      {"qz2se", Shape::Coupe},      {"xfi25", Shape::Coupe},
};

Shape shapeOf(const Carset& carset) {
    if (carset.body == BodyKind::Truck) return Shape::Truck;
    if (carset.body == BodyKind::OpenWheeler) return Shape::OpenWheeler;
    const auto* era = std::ranges::find(earlierEras, carset.key, &Era::carset);
    return era == std::end(earlierEras) ? Shape::Modern : era->shape;
}

// Item `place` of a shuffle that belongs to the carset, so that its cars repeat an item as late as possible.
template <class Item>
const Item& deal(std::span<const Item> items, const Carset& carset, std::size_t place) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    Random(seedOf(carset.key)).shuffle(order);
    return items[order[place % order.size()]];
}

bool sharesLook(const Carset& carset, const BuiltInCar& first, const BuiltInCar& second) {
    if (&first == &second) return true;
    return first.team == second.team && first.team != independentTeam && carset.key != worksCarset;
}

// Counts through the carset's teams, each independent being a team of its own.
std::size_t teamPlace(const Carset& carset, const BuiltInCar& car) {
    std::vector<const BuiltInCar*> leaders;
    for (const BuiltInCar& other : carset.cars) {
        if (sharesLook(carset, other, car)) break;
        const auto leads = [&](const BuiltInCar* leader) { return sharesLook(carset, *leader, other); };
        if (std::ranges::none_of(leaders, leads)) leaders.push_back(&other);
    }
    return leaders.size();
}

Livery stockLivery(const Carset& carset, const BuiltInCar& car, const CarId& id) {
    const Shape shape = shapeOf(carset);
    const Sponsor& sponsor = deal(sponsors(), carset, &car - carset.cars.data());
    const std::size_t team = teamPlace(carset, car);
    const bool vintage = shape == Shape::Classic || carset.key == oneMakeCarset;
    return {.shape = shape,
            .numberSpot = decalSpot(carset.decal, Rect::around({liveryWidth / 2, 0}, {liveryWidth, liveryHeight})),
            .number = car.number,
            .palette = sponsor.palette,
            .scheme = deal(vintage ? vintageSchemes() : teamSchemes(), carset, team),
            .sponsor = sponsor.name,
            .seed = seedOf(liveryName(id)),
            .numberSeed = seedOf(carset.key) + team};
}

// A one-off sponsor in a scheme of its own.
void redesign(Livery& livery, const PaintId& paint) {
    livery.seed = seedOf(liveryName(paint.car, paint.alt));
    Random random(livery.seed);
    const Sponsor* sponsor = nullptr;
    do {
        sponsor = &random.pick(sponsors());
    } while (sponsor->palette.base == livery.palette.base);
    livery.sponsor = sponsor->name;
    livery.palette = sponsor->palette;
    livery.scheme = random.pick(teamSchemes());
}

}  // namespace

// FNV-1a.
std::uint64_t seedOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037U;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211U;
    return hash;
}

Livery designLivery(const PaintId& paint) {
    const BuiltInCar* car = findBuiltInCar(paint.car);
    if (!car) throw std::runtime_error("No such car: " + carKey(paint.car));
    Livery livery = stockLivery(*findCarset(paint.car.carset), *car, paint.car);
    if (paint.alt == stockPaint) return livery;

    const AltPaint* alt = AltPaints::find(paint.car, paint.alt);
    // A part-timer borrows the car as it stands.
    if (alt && alt->theme == AltTheme::Parttimer) return livery;
    if (!alt || !applySpecialPaint(livery, *alt)) redesign(livery, paint);
    return livery;
}

}  // namespace corvane::content
