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

ZUV_PENDING_BUILDER(buildTextEditor)
ZUV_PENDING_BUILDER(buildTable)
ZUV_PENDING_BUILDER(buildGroup)
ZUV_PENDING_BUILDER(buildForm)

#undef ZUV_PENDING_BUILDER

}  // namespace zuv::ui
