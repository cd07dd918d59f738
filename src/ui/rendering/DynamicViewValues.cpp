#include "ui/rendering/DynamicViewValues.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "protocol/extensions/AlignmentExtensions.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

std::optional<std::string_view> nameOf(const std::string* name) {
    if (!name) return std::nullopt;
    return std::string_view(*name);
}

views::HorizontalAlignment toKit(view::HorizontalAlignment a) {
    switch (a) {
        case view::HorizontalAlignment::leading:
            return views::HorizontalAlignment::Leading;
        case view::HorizontalAlignment::trailing:
            return views::HorizontalAlignment::Trailing;
        default:
            return views::HorizontalAlignment::Center;
    }
}

views::VerticalAlignment toKit(view::VerticalAlignment a) {
    switch (a) {
        case view::VerticalAlignment::top:
            return views::VerticalAlignment::Top;
        case view::VerticalAlignment::bottom:
            return views::VerticalAlignment::Bottom;
        default:
            return views::VerticalAlignment::Center;
    }
}

views::Alignment toKit(view::Alignment a) {
    using H = views::HorizontalAlignment;
    using V = views::VerticalAlignment;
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
            return views::Alignment::center();
    }
}

double coordinate(double value, double fallback) {
    return std::isfinite(value) ? limits::length(value) : fallback;
}

}  // namespace

views::HorizontalAlignment horizontalAlignment(const std::string* name) {
    return toKit(view::fromZuvAlignment<view::HorizontalAlignment>(nameOf(name)));
}

views::VerticalAlignment verticalAlignment(const std::string* name) {
    return toKit(view::fromZuvAlignment<view::VerticalAlignment>(nameOf(name)));
}

views::Alignment alignment(const std::string* name) {
    return toKit(view::fromZuvAlignment<view::Alignment>(nameOf(name)));
}

views::UnitPoint unitPoint(const std::vector<double>* list, views::UnitPoint fallback) {
    if (!list || list->size() < 2) return fallback;
    return {coordinate((*list)[0], fallback.x), coordinate((*list)[1], fallback.y)};
}

std::optional<double> drivenLength(const double* value) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return std::clamp(*value, 0.0, limits::kMaxLength);
}

}  // namespace zuv::ui
