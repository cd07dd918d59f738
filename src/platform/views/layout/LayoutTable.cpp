#include <array>

#include "platform/views/layout/KindLayouts.h"

namespace zuv::platform::views {

const KindLayout& layoutOf(ViewKind kind) {
    using namespace layouts;
    static const auto table = std::to_array<const KindLayout*>(
        {// leaves
         &kEmpty, &kText, &kImage, &kGreedy, &kGreedy, &kGreedy, &kSpacer, &kDivider,
         // containers
         &kHStack, &kVStack, &kZStack, &kGrid, &kGridRow, &kLazyVGrid, &kLazyHGrid, &kList,
         &kScrollView, &kSection, &kForm, &kNavigationStack, &kNavigationLink, &kDisclosureGroup,
         &kGroup,
         // controls
         &kTextField, &kTextField, &kToggle, &kSlider, &kPicker, &kProgress, &kGauge, &kButton,
         // embedded natives (the text editor fills what it is offered)
         &kGreedy, &kNative, &kNative, &kNative, &kNative, &kNative, &kNative, &kNative, &kGreedy,
         // wrappers
         &kPadding, &kFlexibleFrame, &kFixedFrame, &kPassThrough, &kPassThrough, &kPassThrough,
         &kPassThrough, &kPassThrough, &kPassThrough, &kPassThrough, &kLayer, &kLayer,
         &kPassThrough, &kEnvironment, &kPassThrough, &kPassThrough, &kPassThrough, &kPassThrough,
         &kPassThrough, &kPassThrough, &kPassThrough, &kPassThrough});
    static_assert(std::tuple_size_v<decltype(table)> == kViewKindCount, "one layout per view kind");
    return *table[static_cast<int>(kind)];
}

}  // namespace zuv::platform::views
