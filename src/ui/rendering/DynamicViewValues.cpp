#include "ui/rendering/DynamicViewValues.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "protocol/extensions/AlignmentExtensions.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace {

std::optional<std::string_view> nameOf(const std::string* name) {
    if (!name) return std::nullopt;
    return std::string_view(*name);
}

kit::HorizontalAlignment toKit(view::HorizontalAlignment a) {
    switch (a) {
        case view::HorizontalAlignment::leading:
            return kit::HorizontalAlignment::Leading;
        case view::HorizontalAlignment::trailing:
            return kit::HorizontalAlignment::Trailing;
        default:
            return kit::HorizontalAlignment::Center;
    }
}

kit::VerticalAlignment toKit(view::VerticalAlignment a) {
    switch (a) {
        case view::VerticalAlignment::top:
            return kit::VerticalAlignment::Top;
        case view::VerticalAlignment::bottom:
            return kit::VerticalAlignment::Bottom;
        default:
            return kit::VerticalAlignment::Center;
    }
}

kit::Alignment toKit(view::Alignment a) {
    using H = kit::HorizontalAlignment;
    using V = kit::VerticalAlignment;
    switch (a) {
        case view::Alignment::topLeading:
            return {H::Leading, V::Top};
        case view::Alignment::top:
            return {H::Center, V::Top};
        case view::Alignment::topTrailing:
            return {H::Trailing, V::Top};
        case view::Alignment::leading:
            return {H::Leading, V::Center};
        case view::Alignment::trailing:
            return {H::Trailing, V::Center};
        case view::Alignment::bottomLeading:
            return {H::Leading, V::Bottom};
        case view::Alignment::bottom:
            return {H::Center, V::Bottom};
        case view::Alignment::bottomTrailing:
            return {H::Trailing, V::Bottom};
        default:
            return kit::Alignment::center();
    }
}

double coordinate(double value, double fallback) {
    return std::isfinite(value) ? limits::length(value) : fallback;
}

}  // namespace

kit::HorizontalAlignment horizontalAlignment(const std::string* name) {
    return toKit(view::fromZuvAlignment<view::HorizontalAlignment>(nameOf(name)));
}

kit::VerticalAlignment verticalAlignment(const std::string* name) {
    return toKit(view::fromZuvAlignment<view::VerticalAlignment>(nameOf(name)));
}

kit::Alignment alignment(const std::string* name) {
    return toKit(view::fromZuvAlignment<view::Alignment>(nameOf(name)));
}

kit::UnitPoint unitPoint(const std::vector<double>* list, kit::UnitPoint fallback) {
    if (!list || list->size() < 2) return fallback;
    return {coordinate((*list)[0], fallback.x), coordinate((*list)[1], fallback.y)};
}

std::optional<double> drivenLength(const double* value) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return std::clamp(*value, 0.0, limits::kMaxLength);
}

}  // namespace zuv::ui
