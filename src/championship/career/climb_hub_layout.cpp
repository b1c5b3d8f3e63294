/*
 * Builds the widgets of the career hub and leaves the career's own logic to others.
 * buildClimbHub() assembles three columns and returns pointers to the parts that change, many of
 * them created empty for the hub's component to fill. The row and popup builders are called later,
 * when that component refreshes a list or opens a letter, and the popup receives its click
 * handlers from it.
 */
#include "championship/career/climb_hub_layout.h"

#include <fmt/core.h>

#include "championship/screens/championship_kit.h"
#include "engine/core/text.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

using namespace ui;

constexpr TextStyle smallFigure = look::figure.sized(21);

Node<Widget> fact(std::string_view caption, Node<Label> value) {
    return row(label(caption, look::caption.sized(17)), std::move(value).grow()).height(26);
}

Node<Widget> contractPanel(ClimbHubView& view, const DriverNames& cars) {
    // part refers to a pointer inside view; bind() sets it so that the hub can write the text
    // later.
    const auto value = [](std::string name, Label*& part) {
        return label("", smallFigure.right()).name(std::move(name)).bind(part);
    };
    // The picture and the notice share one stage, and the hub switches on just one of them,
    // depending on the contract.
    auto stage =
        asphalt().holding(make<CarPicture>(cars).name("ContractedCar").bind(view.car).margin(14),
                          label("No Contract", look::heading.centered().colored(look::mutedInk)).bind(view.noDrive));
    auto seat =
        row({.gap = 12},
            // names a widget, not a key
            label("", look::figure.sized(32).colored(look::accent)).name("ContractedNumber").bind(view.number),
            // names a widget, not a key
            label("", look::heading).name("ContractedTeam").bind(view.team),
            // names a widget, not a key
            label("", look::subheading.colored(look::mutedInk)).name("ContractedSeries").bind(view.series).grow(),
            picture().name("ContractedManu").bind(view.manufacturer).size(36, 36));
    return column({.gap = 6, .padding = 16}, std::move(stage).grow(), std::move(seat).height(40),
                  fact("Contract", value("ContractLength", view.length)),
                  fact("Target", value("ContractTarget", view.target)),
                  fact("Performance", value("ContractPerformance", view.performance)),
                  fact("Reputation", value("Reputation", view.reputation)))
        .background(look::panel);
}

Node<Widget> listPanel(std::string_view title, Node<Widget> list) {
    return column({.gap = 8, .padding = {16, 12, 16, 16}}, sectionTitle(title), std::move(list).grow())
        .background(look::panel);
}

}  // namespace

ClimbHubView buildClimbHub(Scene& scene, const DriverNames& cars) {
    ClimbHubView view;
    auto driver =
        column({.gap = look::gap}, contractPanel(view, cars).grow(),
               listPanel("Standings", column({.gap = 4}).name("championshipTable").bind(view.standings)).height(188));
    // The button at the bottom starts without a caption, since its wording depends on the career's
    // next step.
    auto inbox = column({.gap = look::gap},
                        listPanel("Inbox", scroll(column({.gap = 6}).name("inboxFrame").bind(view.inbox))).grow(),
                        textButton("", Emphasis::Primary, "next").name("advanceTime").bind(view.advance));
    // view.results is bound to the scroll area, not to the column inside as with the inbox,
    // because the hub also has to scroll to the current round. Rows go into its content().
    auto season = listPanel(
        "Season", scroll(column({.gap = 4, .padding = {0, 0, 8, 0}}).name("resultsFrame")).bind(view.results));
    auto top = withTitleNamed("Title", header("", backTo(scenes::mainMenu)));
    // The title is looked up before top is moved into showScreen(), after which top can no longer
    // be asked.
    view.title = top->find<Label>("Title");
    view.alerts = &showScreen(
        scene, std::move(top),
        row({.gap = look::gap}, std::move(driver).grow(6), std::move(inbox).grow(8), std::move(season).grow(5)));
    return view;
}

// place counts from 0, so the leader's 0 is shown as ordinal(1). own changes the background and
// nothing else.
Node<Widget> ui::careerStandingRow(int place, std::string_view name, int points, bool own) {
    constexpr BoxStyle ownRow{.fill = look::surface.mixed(Color::rgb(0xFF0000), 0.45F), .radius = 6};
    return row({.gap = 8, .padding = {12, 0}}, label(ordinal(place + 1), smallFigure).width(52),
               label(name, look::strong.sized(17)).grow(), label(std::to_string(points), smallFigure))
        .height(37)
        .background(own ? ownRow : look::listRow);
}

Node<Widget> ui::calendarRow(std::string_view circuit, std::string_view outcome, Color outcomeColor, bool current) {
    return row({.gap = 8, .padding = {12, 0}}, label(circuit, look::body.sized(17)).grow(),
               label(outcome, smallFigure.colored(outcomeColor).right()).width(46))
        .height(40)
        .background(current ? look::markedRow : look::listRow);
}

// Has no default branch, so a compiler can warn when a kind lacks an icon. The plain "mail"
// answers for a value outside the enum.
std::string_view ui::emailIcon(EmailKind kind) {
    switch (kind) {
        case EmailKind::Offer: return "mail-offer";
        case EmailKind::Welcome: return "mail-welcome";
        case EmailKind::TeamLetter: return "mail-team";
        case EmailKind::CrewChief: return "mail-crew";
        case EmailKind::Recap: return "mail-recap";
        case EmailKind::Review: return "mail-review";
    }
    return "mail";
}

Node<Button> ui::emailRow(const DriverNames& cars, const Email& email) {
    // An offer is the one message that waits for an answer.
    const Color tint = email.kind == EmailKind::Offer ? look::accent : look::ink;
    auto tile = make<Button>(Flow::Row, Arrangement{.gap = 14, .padding = {12, 0, 16, 0}});
    tile->append(stack(icon(emailIcon(email.kind), 30, tint).name("EmailIcon").place(Align::Center, Align::Center))
                     .size(48, 48)
                     .background(look::well));
    tile->append(label(email.subject, look::strong.sized(19).wrapped()).grow());
    // The picture hangs on the offer itself, while the tint above goes by the kind, so a message
    // of kind Offer should carry an offer.
    if (email.offer) tile->append(carPicture(cars, carLook(cars, *email.offer)).size(96, 48));
    // Round 0 marks a pre-season message; others show their number unchanged, so 3 gives "R3".
    tile->append(chip(email.round == 0 ? "PRE" : fmt::format("R{}", email.round), look::outline));
    return std::move(tile).height(70).background(look::tile);
}

// An offer gets two answers and a picture of its car, other letters a single OK. onClose serves
// both a button and the dialog, whereas onAccept has one user and is moved. Accepting does not
// close the popup by itself, so the handler has to.
Node<Widget> ui::emailPopup(const DriverNames& cars, const Email& email, std::function<void()> onAccept,
                            const std::function<void()>& onClose) {
    auto letter = row({.gap = 24});
    auto answers = row({.gap = look::gap, .justify = Align::End}).height(look::touchSize);
    if (email.offer) {
        letter->append(asphalt().holding(carPicture(cars, carLook(cars, *email.offer)).margin(16)).size(260, 170));
        answers->append(textButton("Decline").name("emailPopupDecisionNo").width(180).onClick(onClose));
        answers->append(textButton("Accept", Emphasis::Primary, "check")
                            .name("emailPopupDecisionYes")
                            .width(200)
                            .onClick(std::move(onAccept)));
    } else {
        // Enter is a hotkey for OK but is not given to Accept, which would sign a contract.
        answers->append(textButton("OK", Emphasis::Primary)
                            .name("hideEmailPopup")
                            .width(200)
                            .hotkey(KeyCode::Enter)
                            .onClick(onClose));
    }
    letter->append(label(email.content, look::body.wrapped()).name("EmailContent").grow());
    return dialog(email.subject, 860, column({.gap = 22}, letter, answers), "hideEmailPopup", onClose)
        .name("EmailPopup");
}

}  // namespace corvane
