#pragma once

#include "rules/event_data.h"
#include "ui_kit/kit.h"

namespace corvane::ui {

inline constexpr Arrangement eventGrid{.gap = look::gap, .padding = {0, 0, 10, 0}, .cell = {380, 292}};

// How the event stands in the game week. A tile that is covered cannot be tapped.
Node<Button> eventTile(const WeeklyEvent& event, int gameWeek);

// `tags` stand beside the title, and `buttons` at the foot. The tile itself is what starts the chapter.
Node<Button> chapterTile(const Chapter& chapter, bool locked, Node<Widget> tags, Node<Widget> buttons);
Node<Button> tileButton(std::string name, std::string_view iconName, std::function<void()> action);

}  // namespace corvane::ui
