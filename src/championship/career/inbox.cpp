/*
 * Writes the career's messages from what is saved at the moment of the call. Without a contracted
 * car, or in a new career, the inbox holds contract offers; otherwise it holds the letters that
 * fit the current round. Each letter goes through send(), which numbers it from the stored
 * emailIndex and adds it to the list. The same counter marks a new career while it is 0, so it has
 * to be read before anything is sent.
 */
#include "championship/career/inbox.h"

#include <cctype>

#include "catalogue/driver_names.h"
#include "catalogue/teams.h"
#include "championship/career/career.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "rules/track_data.h"
#include "save/keys/career.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Rounds count from 0, so with 5 and 3 the reviews fall in rounds 3, 8, 13 and so on, which the
// messages carry as 4, 9 and 14.
constexpr int roundsBetweenReviews = 5;
constexpr int firstReviewRound = 3;

class InboxWriter {
public:
    explicit InboxWriter(const DriverNames& cars) : cars_(cars), settings_(cars.settings()), career_(cars) {}

    std::vector<Email> write(Random& random) {
        // Read before the first send(), which raises the counter and would make a new career look
        // like an old one.
        const bool newCareer = settings_.get(keys::emailIndex) == 0;
        const std::optional<CarId> car = career_.contractedCar();
        if (car && !newCareer) {
            writeForContract(*car);
        } else {
            if (!newCareer) logLine("Without a team.. need offers..");
            // The offers are sent first, so in a new career the welcome is the last message and
            // has the highest id.
            for (const CarId& offered : career_.generateOffers(random)) offerEmail(offered);
            if (newCareer) welcomeEmail();
        }
        logLine("Season Round: {}", round_);
        // Moving the list out leaves the writer spent: one writer serves one call of write().
        return std::move(inbox_);
    }

private:
    void writeForContract(const CarId& car) {
        logLine("Round: {} - Series: {}", round_, car.carset);
        if (round_ == ClimbData::preSeasonRound) return;
        const std::vector<int> calendar = career_.calendar();
        // With a calendar of 10 races the rounds run from 0 to 9, and round 10 means that the
        // season is over. Returning here also keeps calendar[round_] below within the vector.
        if (round_ == std::ssize(calendar)) return endOfContractEmail(car);

        // A stored result of 0 means that the round has not been raced. The same round therefore
        // brings a preview before the race and a recap after it.
        const bool raced = career_.result(round_) > 0;
        if (round_ == 0 && !raced) newTeamEmail(car);
        raced ? raceResultEmail(calendar[round_]) : racePreviewEmail(calendar[round_]);
        if (round_ % roundsBetweenReviews == firstReviewRound) contractPerformanceEmail();
    }

    // The id is the counter's value before it is raised, so the first message has id 0. The round
    // is stored one higher than round_, from which round 0 becomes 1.
    void send(EmailKind kind, std::string subject, std::string content, std::optional<CarId> offer = {}) {
        const int id = settings_.get(keys::emailIndex);
        settings_.add(keys::emailIndex, 1);
        inbox_.push_back({id, kind, std::move(subject), std::move(content), std::move(offer), round_ + 1});
    }

    void welcomeEmail() {
        send(EmailKind::Welcome, "Welcome To Div Avuvo!",
             toDriver("It's time to sign your first contract and get your first ride. Good luck with Div Avuvo to the "
                      "peak of the Cup series!\n\nNote: Only 2025 cars that you have unlocked in your Garage can "
                      "appear as potential contracts during Div Avuvo."));
    }

    // The one kind of message that carries a car in its offer field. The text starts in lower case
    // because toDriver() either puts the name before it or capitalises it.
    void offerEmail(const CarId& car) {
        send(
            EmailKind::Offer,
            fmt::format("Contract Offer - {} #{}", ClimbData::seriesTypeFromPrefix(car.carset), car.number),
            toDriver(fmt::format(
                "we have been following your career with interest, and would like to offer you a drive for this season "
                "in our #{} machine. It would be a full-time drive for 1 season, and we'd be expecting you to average "
                "a "
                "{} place finish. Please respond to this offer promptly so that we can make arrangements.",
                car.number, ordinal(ClimbData::calcTargetPos(cars_, car)))),
            car);
    }

    void newTeamEmail(const CarId& car) {
        const std::string team = settings_.get(keys::contractedTeam);
        // An independent entry has no team name to greet with, so the letter speaks of the car's
        // number and leaves out the team mates.
        const bool independent = team == independentTeam;
        std::string text = hi(fmt::format("a warm welcome from everyone {} ahead of the {} season!\n\n",
                                          independent ? fmt::format("on the # {} crew", car.number) : "here at " + team,
                                          career_.year()));
        if (!independent) {
            const std::vector<std::string> mates = listTeammates(team, car);
            text += " Keep an eye out for ";
            // Each name brings its own comma, and the closing words complete the list: "A, B, your
            // team mates for the year."
            for (const std::string& mate : mates) text += mate + ", ";
            text += mates.size() < 2 ? "your team mate for the year." : "your team mates for the year.";
        }
        send(EmailKind::TeamLetter, "Welcome To The Team", std::move(text));
    }

    // Team mates are the other cars of the same carset whose team has the same name; the driver's
    // own car is skipped.
    std::vector<std::string> listTeammates(const std::string& team, const CarId& own) const {
        logLine("Series: {}", own.carset);
        std::vector<std::string> names;
        for (const CarId& car : cars_.getCars(own.carset)) {
            if (car != own && cars_.getTeam(car) == team) names.push_back(cars_.getName(car).value_or(""));
        }
        return names;
    }

    void endOfContractEmail(const CarId& car) {
        send(EmailKind::TeamLetter, "End Of Contract",
             hi(fmt::format("thank you from everyone on the #{} team for all your efforts this season. Your contract "
                            "has now ended, and you are free to negotiate your drive for next season. We may yet "
                            "decide to offer you a new contract in the new year.",
                            car.number)));
    }

    // Reads the result of the current round, so it is called only once that result is above 0.
    void raceResultEmail(int trackId) {
        send(EmailKind::Recap, fmt::format("Race Recap - {}", TrackData::getTrackName(trackId)),
             hi(fmt::format("you finished {} with a targeted finish of {}. ", ordinal(career_.result(round_)),
                            ordinal(target_))));
    }

    void racePreviewEmail(int trackId) {
        const std::string_view place = TrackData::getTrackName(trackId);
        send(EmailKind::CrewChief, fmt::format("Race Target - {}", place),
             hi(fmt::format("all set for {}? It's a {} lap race this weekend. As always, a {} place finish minimum "
                            "will keep the sponsors happy. {} Good luck!",
                            place, career_.raceLaps(trackId), ordinal(target_),
                            TrackData::loadTrackTypeComments(trackId))));
    }

    void contractPerformanceEmail() {
        send(EmailKind::Review, "Monthly Performance Review",
             hi(ClimbData::loadPerformanceComments(target_, settings_.get(keys::contractedPerformance))));
    }

    // A driver may have been left without a name; then the letters greet nobody by it.
    std::string hi(std::string_view text) const {
        // With the name Sam the letter opens "Hi Sam, all set", without one "Hi, all set".
        return firstName_.empty() ? fmt::format("Hi, {}", text) : fmt::format("Hi {}, {}", firstName_, text);
    }
    // With the name Sam an offer opens "Sam, we have been"; without one its first letter is raised
    // to give "We have been". The cast matters because toupper is undefined for a negative char,
    // and the check for empty text guards front().
    std::string toDriver(std::string text) const {
        if (!firstName_.empty()) return fmt::format("{}, {}", firstName_, text);
        if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        return text;
    }

    // Members are initialised in the order of declaration. The round is read through career_, and
    // the target and name through settings_, so those two must stay above them.
    const DriverNames& cars_;
    Settings& settings_;
    Career career_;
    int round_ = career_.round();
    int target_ = settings_.get(keys::contractedTarget);
    // Trimmed, so a name made of blanks counts as no name in hi() and toDriver().
    std::string firstName_ = std::string(trim(settings_.get(keys::climbFirstName)));
    std::vector<Email> inbox_;
};

}  // namespace

// Has a lasting effect: the stored counter rises with each message. The welcome therefore comes
// only from a call that finds the counter at 0.
std::vector<Email> writeInbox(const DriverNames& cars, Random& random) {
    return InboxWriter(cars).write(random);
}

}  // namespace corvane
