#pragma once

// A grouped form sets its rows on rounded cards: the rows of each section on
// a card of their own, the section's header above the card and its footer
// below it, and runs of rows outside sections on cards too. Layout leaves
// the room the cards take; painting draws them.

#include "kit/Environment.h"

namespace zuv::kit {

// Inside a section's card, above its first row and below its last.
inline constexpr double kGroupedCardPadding = 6;
// Above and below each row of a list or form.
inline constexpr double kListRowPadding = 4;

inline bool setsRowsOnCards(const Environment& environment) {
    return environment.controls.form == FormStyle::Grouped;
}

}  // namespace zuv::kit
