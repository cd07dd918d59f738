// The embedded natives: web views, videos, maps, camera previews, canvases
// and charts. Those with live state paint through it and place what they
// hold as it says.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/LiveNative.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    if (!node.liveDrawing) return;
    edit.fold(&NativeContent::drawing, std::shared_ptr<const NativeDrawing>(node.liveDrawing));
    edit.fold(&NativeContent::placer, node.live->childPlacer());
}

std::string describeNative(const ViewData& view) {
    const auto& native = view.as<NativeContent>();
    Fields fields;
    fields.add("ideal", formatNumber(native.idealSize.width()) + "x" +
                            formatNumber(native.idealSize.height()));
    if (native.drawing) fields.add("drawing", native.drawing->describe());
    if (native.model) fields.add("model", native.model->describe());
    return fields.text();
}

constexpr KindHosting kHosting{.fold = fold};
constexpr KindParts kParts{layouts::kNative, painters::kNative, &hits::kSolid, &kHosting,
                           describeNative};

}  // namespace

const KindParts kWebViewKind = kParts;
const KindParts kVideoKind = kParts;
const KindParts kMapKind = kParts;
const KindParts kCameraPreviewKind = kParts;
const KindParts kCanvasKind = kParts;
const KindParts kChartKind = kParts;

}  // namespace zuv::kit::kinds
