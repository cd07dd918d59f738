#pragma once

// The popover's root view: the stored tree through DynamicView, or, until a
// tree is stored, the placeholder (the logo, "Zuv" and a waiting line). Either
// sits in a frame of at least 200 by 100, centred.

#include <cstdint>

#include "ui/ViewStore.h"
#include "ui/rendering/DescriptionCache.h"

#include "kit/Views.h"
#include "kit/values/Animation.h"

namespace zuv::ui {

// The root always sits in one animation wrapper (so the wrappers around the
// tree never change and controls keep their state); `animationValue` changes
// only for an assignment that `animation` should animate, as one transaction
// over the whole tree.
// The tree is described through `described`, which gives back what it built
// last time for every unchanged node.
kit::View popoverRootView(const ViewStore& store, DescriptionCache& described,
                          const SharedEventCallback& onEvent, const kit::Animation& animation,
                          std::uint64_t animationValue);

kit::View popoverPlaceholder();

}  // namespace zuv::ui
