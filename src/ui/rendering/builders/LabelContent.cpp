#include "ui/rendering/builders/LabelContent.h"

#include <utility>

#include "kit/Views.h"

namespace zuv::ui {

kit::View labelContent(std::vector<kit::View> children) {
    if (children.size() == 1) return std::move(children.front());
    return kit::hstack(std::move(children));
}

}  // namespace zuv::ui
