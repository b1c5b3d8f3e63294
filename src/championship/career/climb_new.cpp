/*
 * Builds the form on which a career begins, beside a poster of the series, and starts the career
 * from what was entered. onStart lays the screen out, and the bind calls in form() fill the
 * pointers to the widgets that the other methods read. The slider's value goes two ways: into its
 * word on the label as it moves, and into Career::create when the button is pressed. The hub scene
 * is loaded after that.
 */
#include "championship/career/career.h"
#include "championship/career/career_screens.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

// A surname stands in the narrow rows of standings, results and the race's running order.
constexpr int longestName = 20;
// These bounds serve both the slider and the lookup of its word, so a new level needs a new word
// in DiffSliderValueDesc as well.
constexpr int easiest = 1;
constexpr int hardest = 3;

std::string_view DiffSliderValueDesc(int value) {
    constexpr std::string_view words[] = {"Easy", "Medium", "Hard"};
    // The words start at index 0 and the levels at 1, so 3 reads words[2], "Hard". A value such as
    // 0 or 4 gives "N/A" instead of reading outside the array.
    return value >= easiest && value <= hardest ? words[value - easiest] : "N/A";
}

Node<Widget> poster() {
    auto ladder = row({.gap = 8});
    // Walked backwards, so the array's first series ends the row. That one gets the accent colour
    // and no arrow, as nothing follows it.
    for (auto carset = ClimbData::seriesArray.rbegin(); carset != ClimbData::seriesArray.rend(); ++carset) {
        const bool top = *carset == ClimbData::seriesArray.front();
        ladder->append(chip(ClimbData::seriesTypeFromPrefix(*carset), top ? look::accent : look::outline));
        if (!top) ladder->append(icon("next", 18, look::mutedInk));
    }
    return stack(
        picture("Art/career", Fit::Cover).rounded(look::radius), box(look::captionShade),
        column({.gap = 12, .padding = 28, .justify = Align::End}, label("Div Avuvo", look::title.sized(72)),
               label("Sign a contract, beat your team's target and build a reputation, season by season, until "
                     "the Cup teams come calling.",
                     look::body.wrapped()),
               ladder));
}

// The form on which a career begins.
class ClimbNew : public Component {
public:
    explicit ClimbNew(const Services& services) : career_(services.cars) {}

    void onStart() override {
        // The widget pointers are null until form() has bound them, so the screen must be built
        // before the lines below use them.
        showScreen(scene(), header("New Career", backTo(scenes::mainMenu)),
                   row({.gap = look::gap}, poster().grow(), form().width(480)));
        firstNameInput_->maxCharacters = lastNameInput_->maxCharacters = longestName;
        // The label is created empty and onChange reports later changes, so the starting value is
        // written here.
        SaveDiffSlider(difficultySlider_->value());
        // Runs when the form opens, whether or not the player goes on to start a career.
        career_.grantStarterCars();
    }

private:
    Node<Widget> form() {
        return panel(
            sectionTitle("Your Driver"), label("First name", look::caption),
            inputField("firstNameInput", "First Name").bind(firstNameInput_),
            label("Last name, as it appears in the results", look::caption),
            inputField("lastNameInput", "Last Name").bind(lastNameInput_),
            row(sectionTitle("Difficulty").grow(), label("", look::figure.colored(look::accent))
                                                       .name("difficultySliderLabel")
                                                       .bind(difficultySliderLabel_))
                .margin({0, 16, 0, 0}),
            slider("difficultySlider", easiest, hardest).bind(difficultySlider_).onChange([this](int value) {
                SaveDiffSlider(value);
            }),
            label("A harder career has faster rivals and brings fewer offers.", look::caption.wrapped()), spacer(),
            textButton("Start Career", Emphasis::Primary, "helmet").name("newClimb").onClick([this] { newClimb(); }));
    }

    void SaveDiffSlider(int value) { difficultySliderLabel_->setText(DiffSliderValueDesc(value)); }

    void newClimb() {
        // The names go in as typed, and a blank one is accepted. The inbox trims the first name
        // and words its letters to suit an empty one.
        career_.create(firstNameInput_->text(), lastNameInput_->text(), difficultySlider_->value());
        engine().loadScene(scenes::climbHub);
    }

    Career career_;
    InputField* firstNameInput_ = nullptr;
    InputField* lastNameInput_ = nullptr;
    Slider* difficultySlider_ = nullptr;
    Label* difficultySliderLabel_ = nullptr;
};

}  // namespace

// The scene's builder keeps a reference to the services, so they must outlive its registration
// with the engine.
void addClimbNewScene(const Services& services) {
    services.engine.addScene(scenes::climbNew,
                             [&services](Scene& scene) { scene.create("Main").add<ClimbNew>(services); });
}

}  // namespace corvane
