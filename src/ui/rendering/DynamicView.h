#pragma once

// The one view that renders any node: the view of the node's type, then, each
// around the last, its modifiers, its animation context, its first background
// and first overlay view, its context menu and its interaction handlers. A
// step whose input is absent adds nothing, so a plain node is the bare built
// view. Children are DynamicViews again, known by their node ids.

#include <memory>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/DescriptionCache.h"
#include "ui/rendering/EventCallback.h"

#include "platform/views/Views.h"

namespace zuv::ui {

class DynamicView {
  public:
    DynamicView(Shared<ViewNode> node, EventCallback onEvent);
    DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent);
    // A view that reuses what was built at its place (`key` among its
    // siblings) when its node is unchanged, and notes what it builds.
    DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent, DescriptionPlaces places,
                std::string key);

    const ViewNode& node() const { return *node_; }
    const SharedEventCallback& onEvent() const { return onEvent_; }

    // The whole rendered view, known to its siblings by the node's id.
    platform::views::View body() const;
    // The view of the node's type alone.
    platform::views::View buildView() const;
    // One DynamicView body per child, in order; none when there are no children.
    std::vector<platform::views::View> childViews() const;
    // Sends (node id, event) through the tree's callback.
    void send(const std::string& event) const;

    // Inline view types (DynamicViewLayout.cpp, DynamicViewContent.cpp).
    platform::views::View buildVStack() const;
    platform::views::View buildHStack() const;
    platform::views::View buildZStack() const;
    platform::views::View buildSpacer() const;
    platform::views::View buildDivider() const;
    platform::views::View buildGrid() const;
    platform::views::View buildGridRow() const;
    platform::views::View buildLazyVGrid() const;
    platform::views::View buildLazyHGrid() const;
    platform::views::View buildList() const;
    platform::views::View buildScrollView() const;
    platform::views::View buildForEach() const;
    platform::views::View buildSection() const;
    platform::views::View buildNavigationStack() const;
    platform::views::View buildNavigationLink() const;
    platform::views::View buildTextField() const;
    platform::views::View buildSecureField() const;
    platform::views::View buildSlider() const;
    platform::views::View buildDisclosureGroup() const;
    platform::views::View buildMarkdown() const;
    platform::views::View buildLinearGradient() const;
    platform::views::View buildRadialGradient() const;
    platform::views::View buildAngularGradient() const;
    platform::views::View buildEllipticalGradient() const;
    platform::views::View buildDatePickerPlaceholder() const;
    platform::views::View buildStepperPlaceholder() const;
    platform::views::View buildColorPickerPlaceholder() const;
    platform::views::View buildEmpty() const;
    // The progress view of buildProgressView() in the node's progress styles.
    platform::views::View buildStyledProgressView() const;

    // Builder view types (builders/): each reads the node itself.
    platform::views::View buildText() const;
    platform::views::View buildLabel() const;
    platform::views::View buildTextEditor() const;
    platform::views::View buildButton() const;
    platform::views::View buildToggle() const;
    platform::views::View buildPicker() const;
    platform::views::View buildGauge() const;
    platform::views::View buildShareLink() const;
    platform::views::View buildProgressView() const;
    platform::views::View buildLink() const;
    platform::views::View buildImage() const;
    platform::views::View buildVideo() const;
    platform::views::View buildTable() const;
    platform::views::View buildRectangle() const;
    platform::views::View buildCircle() const;
    platform::views::View buildEllipse() const;
    platform::views::View buildCapsule() const;
    platform::views::View buildVisualEffectBlur() const;
    platform::views::View buildGroup() const;
    platform::views::View buildForm() const;
    platform::views::View buildChart() const;
    platform::views::View buildMap() const;
    platform::views::View buildCameraPreview() const;
    platform::views::View buildCanvas() const;
    platform::views::View buildWebView() const;

  private:
    platform::views::View build() const;

    Shared<ViewNode> node_;
    SharedEventCallback onEvent_;
    DescriptionPlaces places_;
    std::string key_;
    // While building with places: where the children keep theirs.
    DescriptionPlaces childPlaces_;
};

}  // namespace zuv::ui
