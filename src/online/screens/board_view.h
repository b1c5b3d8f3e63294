#pragma once

#include <optional>
#include <vector>

#include "online/boards.h"
#include "ui_kit/kit.h"

namespace corvane {

class PlayFabManager;

// A leaderboard on screen: the top rows, the player's own row pinned beside them, and the reason when there are none.
// The two answers may come in either order; those to an earlier load, or to a closed scene, are ignored.
class BoardView : public Component {
public:
    enum class OwnRow { Above, Below };

    explicit BoardView(PlayFabManager& online) : online_(online) {}

    // The widgets, with a new view on them that is left in `view`. `scoreHeading` stands above the scores.
    static ui::Node<Widget> make(PlayFabManager& online, std::string_view scoreHeading, OwnRow ownRow,
                                 BoardView*& view);

    void load(Board board);

    void onFrame() override;

private:
    using Rows = std::optional<std::vector<BoardRow>>;

    void showTop(const Rows& rows);
    void showOwn(const Rows& rows);
    void showInstead(ui::Node<Widget> state);
    void showRetry(std::string_view reason);

    PlayFabManager& online_;
    Board board_;
    std::optional<Lifetime> loading_;
    bool awaitsSignIn_ = false;
    Widget* topRows_ = nullptr;
    Widget* ownRow_ = nullptr;
};

}  // namespace corvane
