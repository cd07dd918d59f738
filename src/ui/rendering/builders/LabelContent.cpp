#include "ui/rendering/builders/LabelContent.h"

#include <utility>

#include "kit/Views.h"

namespace zuv::ui {

platform::views::View labelContent(std::vector<platform::views::View> children) {
    if (children.size() == 1) return std::move(children.front());
    return platform::views::hstack(std::move(children));
}

}  // namespace zuv::ui
