#include "ui/rendering/DynamicViewGridItems.h"

#include <cmath>
#include <limits>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/DynamicViewValues.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A driver's count of columns is bounded like its lengths: the layout pays per item.
constexpr std::size_t kMaxGridItems = 1000;

// A length that is no number counts as absent.
double minimumOr(const std::optional<double>& value, double absent) {
    return value && std::isfinite(*value) ? limits::length(*value) : absent;
}

double maximumOr(const std::optional<double>& value) {
    if (!value || std::isinf(*value)) return value.value_or(kUnbounded);
    return limits::length(*value);
}

kit::GridItem itemOf(const ViewNode::GridItemSpec& spec) {
    const std::string size = spec.size.value_or("");
    kit::GridItem item =
        size == "fixed" ? kit::GridItem::fixed(minimumOr(spec.value, 100))
        : size == "adaptive"
            ? kit::GridItem::adaptive(minimumOr(spec.value, 80), maximumOr(spec.maximum))
            : kit::GridItem::flexible(minimumOr(spec.value, 10), maximumOr(spec.maximum));
    if (spec.spacing) item.spacing = drivenLength(&*spec.spacing);
    if (spec.alignment) item.alignment = alignment(&*spec.alignment);
    return item;
}

}  // namespace

std::vector<kit::GridItem> parseGridItems(const std::vector<ViewNode::GridItemSpec>* specs) {
    if (!specs) return {kit::GridItem::flexible()};
    std::vector<kit::GridItem> items;
    const std::size_t count = std::min(specs->size(), kMaxGridItems);
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) items.push_back(itemOf((*specs)[i]));
    return items;
}

kit::PinnedViews parsePinnedViews(const std::vector<std::string>* words) {
    kit::PinnedViews pinned;
    if (!words) return pinned;
    for (const std::string& word : *words) {
        const std::string name = lowercased(word);
        if (name == "header" || name == "sectionheaders") pinned.headers = true;
        if (name == "footer" || name == "sectionfooters") pinned.footers = true;
    }
    return pinned;
}

}  // namespace zuv::ui
