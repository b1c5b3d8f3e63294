/*
 * Shows the options of one kind of transfer as a grid of tiles and passes the picked one to
 * confirmTransfer(). A click on a tile runs setOption(), which keeps the choice and marks the
 * tile; the Confirm button runs confirm(), which reports success through onTransferred_ or shows
 * the refusal as a popup. The panel writes no settings itself. The free functions supply words and
 * labels, some of which also name widgets.
 */
#include "menus/garage/transfer_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "catalogue/driver_names.h"
#include "engine/core/text.h"
#include "save/keys/player.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;
using enum TransferKind;

constexpr float optionsHeight = 390;
constexpr BoxStyle optionBox{.fill = look::raised.lighter(0.02F), .radius = 6};

Vec2 optionSize(TransferKind kind) {
    switch (kind) {
        case Driver: return {190, 64};
        case Manufacturer: return {240, 190};
        case Team: return {116, 64};
        case Number: break;
    }
    return {84, 64};
}

std::string optionText(const Transfer& transfer) {
    return transfer.kind == Number ? "#" + transfer.option : transfer.option;
}

Node<Widget> optionFace(const Transfer& transfer) {
    // Text that is not a number would show the decal of 0.
    if (transfer.kind == Number) return picture(numberDecalName(parseInt(transfer.option).value_or(0)));
    auto name = label(transfer.option, look::subheading.centered());
    if (transfer.kind != Manufacturer) return name;
    return column({.gap = 8, .padding = 10}, picture(manufacturerIconName(transfer.option)).grow(), name);
}

class TransferPanel : public Widget {
public:
    TransferPanel(const DriverNames& cars, const CarId& car, TransferKind kind, AlertManager& alerts,
                  std::function<void()> onTransferred)
        : Widget(Flow::Column, {.gap = look::gap}),
          cars_(cars),
          car_(car),
          alerts_(alerts),
          onTransferred_(std::move(onTransferred)) {
        // bind() sets pool_ here and the loop below appends to it, so the grid has to be made
        // first.
        append(scroll(grid({.gap = 8, .cell = optionSize(kind)}).bind(pool_)).height(optionsHeight));
        for (std::string& option : transferOptions(cars, kind)) pool_->append(optionTile({kind, std::move(option)}));
        append(divider());
        append(actionPanel(kind));
    }

private:
    Node<Widget> actionPanel(TransferKind kind) {
        return row({.gap = look::gap}, carPicture(cars_, carLook(cars_, car_)).size(112, 56),
                   currentOptionLabel(cars_, car_, kind), icon("next", 24, look::mutedInk),
                   label("Pick one", look::heading.colored(look::mutedInk)).bind(chosenLabel_).grow(),
                   label(usedTransfersText(cars_.settings()), look::strong),
                   textButton("Confirm", Emphasis::Primary, "check").name("confirmTransfer").onClick([this] {
                       confirm();
                   }))
            .name("ActionPanel");
    }

    // The tile "Option<option>" holds the button "set<word>Option".
    Node<Widget> optionTile(const Transfer& transfer) {
        auto tile = stack().name("Option" + transfer.option).background(optionBox);
        // The handler holds its own copy of the transfer but refers to the tile, so the tile has
        // to live as long as its button and keep its address when the node goes into the pool.
        tile->append(button(optionFace(transfer))
                         .name(fmt::format("set{}Option", transferWord(transfer.kind)))
                         .padding(8)
                         .onClick([this, transfer, &widget = *tile] { setOption(transfer, widget); }));
        return tile;
    }

    void setOption(const Transfer& transfer, Widget& tile) {
        // The old mark goes before the new one is set. In the other order, a second click on the
        // same tile would leave it unmarked.
        if (optionObject_) optionObject_->background = optionBox;
        chosenOption_ = transfer;
        optionObject_ = &tile;
        tile.background = look::markedRow;
        chosenLabel_->setText(optionText(transfer));
        chosenLabel_->setColor(look::accent);
    }

    void confirm() {
        const std::optional<Refusal> refusal = confirmTransfer(cars_, car_, chosenOption_);
        if (!refusal) {
            // No refusal also comes back when nothing was picked. Nothing was stored then, so the
            // callback is left out.
            if (chosenOption_) onTransferred_();
            return;
        }
        // With tokens left, a refusal means that an option was picked, so optionObject_ is set and
        // dropOptionToPool() may dereference it. Without tokens the tile keeps its place and its
        // mark.
        if (hasTransfersLeft(cars_.settings())) dropOptionToPool();
        alerts_.showPopup(refusal->title, refusal->text, logoPicture);
    }

    // It stays the choice, so that confirming again checks it again.
    void dropOptionToPool() {
        optionObject_->background = optionBox;
        pool_->moveToEnd(*optionObject_);
    }

    const DriverNames& cars_;
    const CarId car_;
    AlertManager& alerts_;
    std::function<void()> onTransferred_;

    std::optional<Transfer> chosenOption_;
    Widget* optionObject_ = nullptr;  // its tile
    Widget* pool_ = nullptr;
    Label* chosenLabel_ = nullptr;
};

}  // namespace

std::string_view transferWord(TransferKind kind) {
    switch (kind) {
        case Driver: return "Driver";
        case Manufacturer: return "Manufacturer";
        case Team: return "Team";
        case Number: break;
    }
    return "Number";
}

Node<Label> currentOptionLabel(const DriverNames& cars, const CarId& car, TransferKind kind) {
    return label(optionText({kind, currentOption(cars, car, kind)}), look::heading)
        .name(fmt::format("{}Name", transferWord(kind)));
}

// Transfers made stand when tokens are taken away, so more of them may be used than are owned.
std::string usedTransfersText(const Settings& settings) {
    const int owned = std::max(settings.get(keys::transferTokens), 0);
    // With 3 owned and 2 left this is 1, shown as "1/3". With 1 owned and -1 left it is 2, shown
    // as "2/1", and more left than owned counts as none used. The subtraction is done in 64 bits
    // because a large negative remainder could overflow an int.
    const std::int64_t used = std::int64_t{owned} - std::min(settings.get(keys::transfersLeft), owned);
    return fmt::format("{}/{} Used Transfers", used, owned);
}

Node<Widget> transferPanel(const DriverNames& cars, const CarId& car, TransferKind kind, AlertManager& alerts,
                           std::function<void()> onTransferred) {
    return make<TransferPanel>(cars, car, kind, alerts, std::move(onTransferred));
}

}  // namespace corvane
