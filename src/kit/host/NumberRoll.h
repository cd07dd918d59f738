#pragma once

// Numeric-text content transitions roll what changed: the old characters
// leave through one edge of the view as the new ones come in through the
// other, while the characters both texts begin and end with stand still.
// Content that is no single text rolls whole.

#include <cstddef>
#include <optional>

#include "kit/Description.h"
#include "kit/animation/Presentation.h"
#include "kit/layout/PlacedView.h"
#include "kit/values/Transition.h"

namespace zuv::kit {

bool rolls(ContentTransition transition);

// The text that placed content shows through its wrappers, if it shows one.
const PlacedView* placedTextOf(const PlacedView& placed);

// How many characters (UTF-16 units) the old and the new text share at
// their beginning and at their end; none when either content is no text.
struct SharedEnds {
    std::size_t leading = 0;
    std::size_t trailing = 0;
};
std::optional<SharedEnds> sharedEnds(const View& before, const View& after);

// How `content` shows at `progress` (0…1) of the roll: leaving, or entering.
Presentation rolling(ContentTransition transition, double progress, const PlacedView& content,
                     const std::optional<SharedEnds>& ends, bool leaving);

}  // namespace zuv::kit
