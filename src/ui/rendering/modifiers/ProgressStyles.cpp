#include "ui/rendering/modifiers/ProgressStyles.h"

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace {

constexpr Names<kit::ProgressStyle, 2> kProgressStyles{{
    {"linear", kit::ProgressStyle::Linear},
    {"circular", kit::ProgressStyle::Circular},
}};

}  // namespace

kit::View applyProgressStyles(const kit::View& view, const std::string* style,
                              const std::string* tint) {
    kit::View styled = view;
    if (style) {
        if (const auto progress = lookup(kProgressStyles, lowercased(*style))) {
            kit::EnvironmentPatch patch;
            patch.controls.progress = *progress;
            styled = styled.environment(std::move(patch));
        }
    }
    if (tint) {
        kit::EnvironmentPatch patch;
        patch.tint = zuvColor(*tint);
        styled = styled.environment(std::move(patch));
    }
    return styled;
}

}  // namespace zuv::ui
