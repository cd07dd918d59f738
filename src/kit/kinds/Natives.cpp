// Embedded natives with live state paint through it and place what they hold
// as it says.

#include "kit/LiveNative.h"
#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    if (!node.liveDrawing) return;
    edit.fold(&NativeContent::drawing, std::shared_ptr<const NativeDrawing>(node.liveDrawing));
    edit.fold(&NativeContent::placer, node.live->childPlacer());
}

}  // namespace

const KindHosting kNative{.fold = fold};

}  // namespace zuv::kit::kinds
