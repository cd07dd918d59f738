// The builder view types whose builders are still to come. Each shows
// nothing until its builder lands (in a file of its family beside this one,
// taking its line out of here); none shows a stand-in.

#include "ui/rendering/DynamicView.h"

namespace zuv::ui {

namespace views = platform::views;

#define ZUV_PENDING_BUILDER(name)           \
    views::View DynamicView::name() const { \
        return views::empty();              \
    }

ZUV_PENDING_BUILDER(buildImage)
ZUV_PENDING_BUILDER(buildVideo)
ZUV_PENDING_BUILDER(buildRectangle)
ZUV_PENDING_BUILDER(buildCircle)
ZUV_PENDING_BUILDER(buildEllipse)
ZUV_PENDING_BUILDER(buildCapsule)
ZUV_PENDING_BUILDER(buildVisualEffectBlur)
ZUV_PENDING_BUILDER(buildChart)
ZUV_PENDING_BUILDER(buildCameraPreview)
ZUV_PENDING_BUILDER(buildCanvas)
ZUV_PENDING_BUILDER(buildWebView)

#undef ZUV_PENDING_BUILDER

}  // namespace zuv::ui
