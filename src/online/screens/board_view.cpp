/*
 * Builds a leaderboard panel and fills it from two requests to PlayFabManager, one for the top
 * rows and one for the rows around the player. `make` creates the widgets and the view, and binds
 * the view's two widget pointers; `load` writes through them, so it has to come after. Each load
 * guards both answers with a new `loading_` lifetime and shows a placeholder until the answer for
 * the top rows replaces it. Rows, placeholders and the retry prompt share one container, which is
 * emptied before it is filled again.
 */
#include "online/screens/board_view.h"

#include "online/play_fab_manager.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

using namespace ui;

// Shared by the "Pos" heading and the place in each row, so that the two line up.
constexpr float placeWidth = 72;
constexpr Insets rowPadding{12, 0, 24, 0};
constexpr BoxStyle ownRowStyle{
    .fill = look::sunken.mixed(look::bad, 0.1F), .border = look::bad, .borderWidth = 2, .radius = 6};

// Red, purple and blue, light enough to read on a dark row.
Color inkOf(RowMark mark) {
    switch (mark) {
        case RowMark::None: break;
        case RowMark::Own: return look::bad.lighter(0.15F);
        case RowMark::Developer: return Color::rgb(0xDD77FF);
        case RowMark::Champion: return Color::rgb(0x5AA9FF);
    }
    return look::ink;
}

// The rows of a short board are taller, so that it fills its panel.
float rowHeightOf(const Board& board) {
    // Goes by the size of the board, not by the rows received: a topCount of 9 gives 82 and one of
    // 10 gives 48, even if only three drivers are on it.
    return board.topCount < 10 ? 82 : 48;
}

Node<Widget> boardRow(const BoardRow& entry, const BoxStyle& style) {
    const Color ink = inkOf(entry.mark);
    return row({.gap = look::gap, .padding = rowPadding},
               label(entry.place, look::figure.colored(ink).centered()).width(placeWidth),
               label(entry.name, look::strong.colored(ink)).grow(),
               label(entry.score, look::figure.colored(ink).right()))
        .background(style);
}

// Gold, silver and bronze glow behind the first three.
BoxStyle styleOfRow(std::size_t index) {
    constexpr Color medals[] = {look::accent, Color::rgb(0xC9D2E0), Color::rgb(0xCD7F45)};
    // Works on a copy of the shared look. `fadeTo` has to take the plain fill before the medal is
    // mixed in, or the row would fade to its own tint. Index 3 and up keep the plain row.
    BoxStyle style = look::listRow;
    if (index < std::size(medals)) {
        style.fadeTo = style.fill;
        style.fill = style.fill.mixed(medals[index], 0.26F);
        style.sideways = true;
    }
    return style;
}

Node<Widget> withButton(Node<Widget> state, Node<Button> action) {
    return std::move(state).holding(std::move(action).place(Align::Center, Align::Center));
}

}  // namespace

Node<Widget> BoardView::make(PlayFabManager& online, std::string_view scoreHeading, OwnRow ownRow, BoardView*& view) {
    constexpr TextStyle heading = look::subheading.sized(22).colored(look::mutedInk);
    auto rows = column({.gap = 10}).name("rowsParent").grow();
    // The view is a component of the column, which therefore owns it; `view` only points to it. It
    // has to exist before the next two lines, which bind its pointers.
    view = &rows->add<BoardView>(online);
    rows->append(column().name("OwnRow").bind(view->ownRow_).active(false));
    rows->append(scroll(column({.gap = 4}).name("TopRows").bind(view->topRows_)).grow());
    if (ownRow == OwnRow::Below) rows->moveToEnd(*view->ownRow_);

    return column({.gap = 8},
                  row({.gap = look::gap, .padding = rowPadding}, label("Pos", heading.centered()).width(placeWidth),
                      label("Driver", heading).grow(), label(scoreHeading, heading)),
                  divider(), rows);
}

void BoardView::load(Board board) {
    // `board` is a copy even when the caller passes `board_` itself, as the retry button and
    // onFrame do, so this move cannot empty its own source.
    board_ = std::move(board);
    // Has to come before the guards below are made, as they belong to the new lifetime. Replacing
    // the old one is what cuts off its answers.
    loading_.emplace();
    // Takes away the row of the board shown before, which would otherwise stay until the new
    // answer.
    showOwn(std::nullopt);

    online_.GetLeaderboardAroundPlayer(board_, loading_->guard([this](const Rows& rows) { showOwn(rows); }));
    const Sending sending =
        online_.GetLeaderboard(board_, loading_->guard([this](const Rows& rows) { showTop(rows); }));
    // The result of the request for the top rows stands for both; that of the other request is not
    // looked at.
    awaitsSignIn_ = sending == Sending::NotSignedIn;
    switch (sending) {
        case Sending::Sent: showInstead(emptyState("stopwatch", "Loading the leaderboard..")); break;
        case Sending::Offline: showRetry("You are offline.\nConnect to the internet to see the leaderboard."); break;
        case Sending::NotSignedIn:
            showInstead(withButton(emptyState("user", "Log in to see the leaderboard and set a score."),
                                   navButton("Login", "Log In", scenes::login, Emphasis::Primary)));
            break;
    }
}

// `load` sets the flag anew from its own result, so the board is not requested again on each frame
// once a request has gone out.
void BoardView::onFrame() {
    // The main menu's sign-in may still have been under way when this screen opened.
    if (awaitsSignIn_ && online_.isSignedIn()) load(board_);
}

void BoardView::showTop(const Rows& rows) {
    // No value means that the request failed, which offers a retry; an empty list is a proper
    // answer and does not.
    if (!rows) return showRetry(online_.errorMessageBuffer());
    if (rows->empty()) return showInstead(emptyState("flag", "Nobody is on this leaderboard yet."));
    topRows_->destroyChildren();
    for (std::size_t index = 0; index < rows->size(); ++index) {
        topRows_->append(boardRow((*rows)[index], styleOfRow(index)).height(rowHeightOf(board_)));
    }
}

void BoardView::showOwn(const Rows& rows) {
    // A failed request and a player without a score look the same here: the row is hidden. The
    // reason for a failure is left to the top rows.
    const bool hasScore = rows && !rows->empty();
    ownRow_->destroyChildren();
    ownRow_->setActive(hasScore);
    if (hasScore) ownRow_->append(boardRow(rows->front(), ownRowStyle).height(rowHeightOf(board_)));
}

void BoardView::showInstead(Node<Widget> state) {
    topRows_->destroyChildren();
    topRows_->append(std::move(state).grow());
}

void BoardView::showRetry(std::string_view reason) {
    showInstead(withButton(
        emptyState("cloud", reason),
        textButton("Try Again", Emphasis::Plain, "restart").name("TryAgain").onClick([this] { load(board_); })));
}

}  // namespace corvane
