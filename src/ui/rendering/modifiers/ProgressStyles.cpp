#include "ui/rendering/modifiers/ProgressStyles.h"

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

constexpr Names<views::ProgressStyle, 2> kProgressStyles{{
    {"linear", views::ProgressStyle::Linear},
    {"circular", views::ProgressStyle::Circular},
}};

}  // namespace

views::View applyProgressStyles(const views::View& view, const std::string* style,
                                const std::string* tint) {
    views::View styled = view;
    if (style) {
        if (const auto progress = lookup(kProgressStyles, lowercased(*style))) {
            views::EnvironmentPatch patch;
            patch.controls.progress = *progress;
            styled = styled.environment(std::move(patch));
        }
    }
    if (tint) {
        views::EnvironmentPatch patch;
        patch.tint = zuvColor(*tint);
        styled = styled.environment(std::move(patch));
    }
    return styled;
}

}  // namespace zuv::ui
