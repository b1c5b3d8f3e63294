#pragma once

#include "engine/ui/button.h"

namespace corvane {

class Label;

struct DropdownStyle {
    BoxStyle box;
    BoxStyle list;
    TextStyle text;
    Color highlight;
};

// A button that shows one of several texts, and opens a list to pick another.
class Dropdown : public Button {
public:
    Dropdown(std::vector<std::string> options, const DropdownStyle& style);

    int selected() const { return selected_; }
    // Does not call onChange. An index outside the list is ignored.
    void select(int index);

    std::function<void(int)> onChange;

private:
    void openList();
    void drawContent(Canvas& canvas) override;

    std::vector<std::string> options_;
    DropdownStyle style_;
    Label* label_ = nullptr;
    int selected_ = 0;
};

}  // namespace corvane
