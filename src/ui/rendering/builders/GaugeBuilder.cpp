// "Gauge": a value within a range (neither clamped here), with label views
// from the children that name their slot, else from the label texts; a
// style by its exact name and an optional tint.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "ui/rendering/Builders.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

// Compared as sent; any other name, "automatic" included, is the default.
constexpr Names<kit::GaugeStyle, 6> kGaugeStyles{{
    {"linearCapacity", kit::GaugeStyle::LinearCapacity},
    {"circularCapacity", kit::GaugeStyle::AccessoryCircularCapacity},
    {"accessoryLinear", kit::GaugeStyle::AccessoryLinear},
    {"accessoryLinearCapacity", kit::GaugeStyle::AccessoryLinearCapacity},
    {"accessoryCircular", kit::GaugeStyle::AccessoryCircular},
    {"accessoryCircularCapacity", kit::GaugeStyle::AccessoryCircularCapacity},
}};

// The first child whose slot is exactly `slot`.
const Shared<ViewNode>* slotChild(const ViewNode& node, std::string_view slot) {
    if (!node.children) return nullptr;
    for (const Shared<ViewNode>& child : *node.children) {
        if (child->slot && *child->slot == slot) return &child;
    }
    return nullptr;
}

kit::View applyGaugeStyle(kit::View gauge, const std::string& style) {
    kit::EnvironmentPatch patch;
    patch.controls.gauge = lookup(kGaugeStyles, style).value_or(kit::GaugeStyle::Automatic);
    return gauge.environment(std::move(patch));
}

}  // namespace

kit::View build::gauge(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    kit::GaugeContent content;
    content.value = p.value() ? *p.value() : 0;
    content.minimum = p.minValue() ? *p.minValue() : 0;
    content.maximum = p.maxValue() ? *p.maxValue() : 1;

    // A child in the slot wins; otherwise the text, when there is one to show.
    auto labelView = [&](std::string_view slot,
                         std::optional<std::string> text) -> std::optional<kit::View> {
        if (const auto* child = slotChild(source.node(), slot))
            return DynamicView(*child, source.onEvent()).body();
        if (text) return kit::text(std::move(*text));
        return std::nullopt;
    };
    auto present = [](const std::string* text) {
        return text ? std::optional<std::string>(*text) : std::nullopt;
    };
    const std::string title = p.label() ? *p.label() : std::string();
    kit::GaugeLabels labels;
    labels.label = labelView("label", title.empty() ? std::nullopt : std::optional(title));
    labels.currentValue = labelView("currentValue", present(p.currentValueLabel()));
    labels.minimumValue = labelView("minValue", present(p.minValueLabel()));
    labels.maximumValue = labelView("maxValue", present(p.maxValueLabel()));

    kit::View gauge = applyGaugeStyle(kit::gauge(content, std::move(labels)),
                                      p.gaugeStyle() ? *p.gaugeStyle() : "automatic");
    if (!p.tint()) return gauge;
    kit::EnvironmentPatch tint;
    tint.tint = zuvColor(*p.tint());
    return gauge.environment(std::move(tint));
}

}  // namespace zuv::ui
