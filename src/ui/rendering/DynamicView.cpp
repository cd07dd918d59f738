#include "ui/rendering/DynamicView.h"

#include <array>
#include <string>
#include <utility>

#include "protocol/ViewNodeEquality.h"
#include "ui/rendering/DynamicViewWrappers.h"
#include "ui/rendering/handlers/ContextMenu.h"
#include "ui/rendering/handlers/InteractionHandlers.h"
#include "ui/rendering/modifiers/ZuvModifierChain.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

using Builder = views::View (DynamicView::*)() const;

// One row per view type, in the types' declared order.
constexpr std::array<Builder, 61> kBuilders{
    &DynamicView::buildVStack,                  // VStack
    &DynamicView::buildHStack,                  // HStack
    &DynamicView::buildZStack,                  // ZStack
    &DynamicView::buildSpacer,                  // Spacer
    &DynamicView::buildDivider,                 // Divider
    &DynamicView::buildGrid,                    // Grid
    &DynamicView::buildGridRow,                 // GridRow
    &DynamicView::buildLazyVGrid,               // LazyVGrid
    &DynamicView::buildLazyHGrid,               // LazyHGrid
    &DynamicView::buildText,                    // Text
    &DynamicView::buildTextField,               // TextField
    &DynamicView::buildSecureField,             // SecureField
    &DynamicView::buildTextEditor,              // TextEditor
    &DynamicView::buildButton,                  // Button
    &DynamicView::buildToggle,                  // Toggle
    &DynamicView::buildSlider,                  // Slider
    &DynamicView::buildPicker,                  // Picker
    &DynamicView::buildDatePickerPlaceholder,   // DatePicker
    &DynamicView::buildStepperPlaceholder,      // Stepper
    &DynamicView::buildColorPickerPlaceholder,  // ColorPicker
    &DynamicView::buildGauge,                   // Gauge
    &DynamicView::buildShareLink,               // ShareLink
    &DynamicView::buildStyledProgressView,      // ProgressView
    &DynamicView::buildLabel,                   // Label
    &DynamicView::buildLink,                    // Link
    &DynamicView::buildImage,                   // Image
    &DynamicView::buildVideo,                   // Video
    &DynamicView::buildMarkdown,                // Markdown
    &DynamicView::buildTable,                   // Table
    &DynamicView::buildEmpty,                   // Shape
    &DynamicView::buildRectangle,               // Rectangle
    &DynamicView::buildRectangle,               // RoundedRectangle
    &DynamicView::buildCircle,                  // Circle
    &DynamicView::buildEllipse,                 // Ellipse
    &DynamicView::buildCapsule,                 // Capsule
    &DynamicView::buildLinearGradient,          // LinearGradient
    &DynamicView::buildRadialGradient,          // RadialGradient
    &DynamicView::buildAngularGradient,         // AngularGradient
    &DynamicView::buildEllipticalGradient,      // EllipticalGradient
    &DynamicView::buildVisualEffectBlur,        // VisualEffectBlur
    &DynamicView::buildList,                    // List
    &DynamicView::buildScrollView,              // ScrollView
    &DynamicView::buildForEach,                 // ForEach
    &DynamicView::buildSection,                 // Section
    &DynamicView::buildGroup,                   // Group
    &DynamicView::buildForm,                    // Form
    &DynamicView::buildNavigationStack,         // NavigationStack
    &DynamicView::buildNavigationLink,          // NavigationLink
    &DynamicView::buildDisclosureGroup,         // DisclosureGroup
    &DynamicView::buildChart,                   // Chart
    &DynamicView::buildEmpty,                   // LineMark
    &DynamicView::buildEmpty,                   // BarMark
    &DynamicView::buildEmpty,                   // AreaMark
    &DynamicView::buildEmpty,                   // PointMark
    &DynamicView::buildEmpty,                   // RuleMark
    &DynamicView::buildEmpty,                   // RectMark
    &DynamicView::buildEmpty,                   // SectorMark
    &DynamicView::buildMap,                     // Map
    &DynamicView::buildCameraPreview,           // CameraPreview
    &DynamicView::buildCanvas,                  // Canvas
    &DynamicView::buildWebView,                 // WebView
};
static_assert(kBuilders.size() == std::size_t(view::ViewType::webView) + 1);

}  // namespace

DynamicView::DynamicView(Shared<ViewNode> node, EventCallback onEvent)
    : DynamicView(std::move(node), std::make_shared<const EventCallback>(std::move(onEvent))) {}

DynamicView::DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent)
    : node_(std::move(node)), onEvent_(std::move(onEvent)) {}

DynamicView::DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent,
                         DescriptionPlaces places, std::string key)
    : node_(std::move(node)), onEvent_(std::move(onEvent)), places_(places), key_(std::move(key)) {}

views::View DynamicView::body() const {
    if (!places_.next) return build();
    auto [place, free] = places_.next->try_emplace(key_);
    if (!free) return build();  // a sibling with the same key took the place
    std::unique_ptr<DescribedNode>& kept = place->second;
    DescribedNode* last = nullptr;
    if (places_.last) {
        if (const auto found = places_.last->find(key_); found != places_.last->end()) {
            last = found->second.get();
            if (describesAlike(last->node, node_) && allUnchanged(last->inputs)) {
                kept = std::move(found->second);
                noteBuildInputs(kept->inputs);
                return kept->view;
            }
        }
    }
    kept = std::make_unique<DescribedNode>();
    kept->node = node_;
    DynamicView builder(*this);
    builder.childPlaces_ = {last ? &last->children : nullptr, &kept->children};
    const BuildInputGathering gathering;
    kept->view = builder.build();
    kept->inputs = gathering.inputs();
    return kept->view;
}

views::View DynamicView::build() const {
    const ViewNode& n = node();
    views::View view = buildView();
    if (n.modifiers && !n.modifiers->empty()) {
        view = ZuvModifierChain::apply(std::move(view), *n.modifiers);
    }
    const std::uint64_t nodeHash = view::canonicalHash(n.id);
    view = applyAnimationContext(std::move(view),
                                 n.animationContext ? &*n.animationContext : nullptr, nodeHash);
    view = applyBackgroundView(std::move(view), n.backgroundViews ? &*n.backgroundViews : nullptr,
                               onEvent_);
    view = applyOverlayView(std::move(view), n.overlayViews ? &*n.overlayViews : nullptr, onEvent_);
    view = applyContextMenu(std::move(view), n.contextMenuViews ? &*n.contextMenuViews : nullptr,
                            onEvent_);
    const view::Props& props = *n.props;
    view = applyInteractionHandlers(std::move(view), props.onDrop(), props.onHover(),
                                    props.onClick(), props.tooltip(), n.id, onEvent_);
    return view.withId(n.id);
}

views::View DynamicView::buildView() const {
    return (this->*kBuilders[std::size_t(node().type)])();
}

std::vector<views::View> DynamicView::childViews() const {
    std::vector<views::View> views;
    if (!node().children) return views;
    views.reserve(node().children->size());
    for (std::size_t i = 0; i < node().children->size(); ++i) {
        const Shared<ViewNode>& child = (*node().children)[i];
        if (!childPlaces_.next) {
            views.push_back(DynamicView(child, onEvent_).body());
            continue;
        }
        std::string key = child->id.empty() ? "#" + std::to_string(i) : child->id;
        views.push_back(DynamicView(child, onEvent_, childPlaces_, std::move(key)).body());
    }
    return views;
}

void DynamicView::send(const std::string& event) const {
    sendEvent(onEvent_, node().id, event);
}

}  // namespace zuv::ui
