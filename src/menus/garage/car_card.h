#pragma once

#include <functional>

#include "engine/ui/layout.h"
#include "menus/garage/transfer_rules.h"

namespace corvane {

class AlertManager;
struct Services;

// The popup about one car, with its transfers and paints. It is built anew inside `holder` after every change.
class CarCard {
public:
    CarCard(const Services& services, Widget& holder, AlertManager& alerts, std::function<void()> onChange)
        : services_(services), holder_(holder), alerts_(alerts), onChange_(std::move(onChange)) {}

    void showGaragePopup(const CarId& car);

private:
    ui::Node<Widget> portrait() const;
    ui::Node<Widget> facts() const;
    ui::Node<Widget> actions();
    ui::Node<Widget> paintTile(int alt);
    ui::Node<Button> transferButton(TransferKind kind);

    void showPanel(std::string_view title, ui::Node<Widget> body);
    void showTransferPanel(TransferKind kind);
    void showPaintPanel();
    void resetAllTransfers();
    void resetUI();

    const Services& services_;
    Widget& holder_;
    AlertManager& alerts_;
    std::function<void()> onChange_;

    CarId car_;
};

}  // namespace corvane
