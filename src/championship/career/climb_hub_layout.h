#pragma once

#include "championship/career/inbox.h"
#include "ui_kit/kit.h"

namespace corvane {

class CarPicture;

// The parts of the career hub that its controller fills.
struct ClimbHubView {
    AlertManager* alerts = nullptr;
    Label* title = nullptr;

    CarPicture* car = nullptr;
    Picture* manufacturer = nullptr;
    Widget* noDrive = nullptr;
    Label* series = nullptr;
    Label* team = nullptr;
    Label* number = nullptr;
    Label* length = nullptr;
    Label* target = nullptr;
    Label* performance = nullptr;
    Label* reputation = nullptr;

    Widget* standings = nullptr;
    Widget* inbox = nullptr;
    ScrollView* results = nullptr;
    Button* advance = nullptr;
};

ClimbHubView buildClimbHub(Scene& scene, const DriverNames& cars);

namespace ui {

Node<Widget> careerStandingRow(int place, std::string_view name, int points, bool own);
Node<Widget> calendarRow(std::string_view circuit, std::string_view outcome, Color outcomeColor, bool current);
// The icon's name, without "Icons/", which tells the kinds of message apart.
std::string_view emailIcon(EmailKind kind);
// Its icon is the picture "EmailIcon".
Node<Button> emailRow(const DriverNames& cars, const Email& email);
// `onAccept` is for an offer's button.
Node<Widget> emailPopup(const DriverNames& cars, const Email& email, std::function<void()> onAccept,
                        const std::function<void()>& onClose);

}  // namespace ui
}  // namespace corvane
