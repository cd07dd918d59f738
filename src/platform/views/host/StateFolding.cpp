#include "platform/views/host/StateFolding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "platform/views/LiveNative.h"
#include "platform/views/Views.h"
#include "platform/views/host/PresentedValues.h"
#include "platform/views/values/Sanitize.h"

namespace zuv::platform::views {
namespace {

// A copy of a view's data made only once something in it must change.
class Edit {
  public:
    explicit Edit(const View& original) : original_(original) {}
    ViewData& data() {
        if (!copy_) copy_ = original_.data();
        return *copy_;
    }
    View result() {
        return copy_ ? View(std::make_shared<const ViewData>(std::move(*copy_))) : original_;
    }

  private:
    const View& original_;
    std::optional<ViewData> copy_;
};

template <class Content, class Field, class Value>
void foldValue(Edit& edit, const ViewData& data, Field Content::*field, const Value& value) {
    if (data.as<Content>().*field == value) return;
    std::get<Content>(edit.data().payload).*field = value;
}

void foldControl(LiveNode& node, Edit& edit) {
    const ViewData& data = node.view.data();
    switch (node.kind) {
        case ViewKind::TextField:
        case ViewKind::SecureField:
        case ViewKind::TextEditor:
            // The native widget shows the text and the placeholder.
            foldValue(edit, data, &TextFieldContent::text, std::string());
            foldValue(edit, data, &TextFieldContent::placeholder, std::string());
            break;
        case ViewKind::Toggle:
            foldValue(edit, data, &ToggleContent::isOn, node.valueAs<bool>());
            break;
        case ViewKind::DisclosureGroup:
            foldValue(edit, data, &DisclosureContent::expanded, node.valueAs<bool>());
            break;
        case ViewKind::Picker:
            foldValue(edit, data, &PickerContent::selection, node.valueAs<std::string>());
            break;
        case ViewKind::List:
        case ViewKind::Form:
            // Layout places only the rows in sight.
            foldValue(edit, data, &RowsContent::scrolledTo, node.scrollOffset.y());
            break;
        case ViewKind::Table: {
            foldValue(edit, data, &TableRowsContent::selected, node.selectedRows);
            foldValue(edit, data, &TableRowsContent::scrolledTo, node.scrollOffset.y());
            std::map<std::string, double> widths;
            for (const auto& [id, chosen] : node.chosenWidths) widths[id] = chosen.first;
            foldValue(edit, data, &TableRowsContent::chosenWidths, widths);
            break;
        }
        case ViewKind::Slider: {
            // Bounds as a usable slider has them, whatever the description held.
            const auto& slider = data.as<SliderContent>();
            const double minimum = finiteOr(slider.minimum, 0);
            foldValue(edit, data, &SliderContent::minimum, minimum);
            foldValue(edit, data, &SliderContent::maximum,
                      std::max(finiteOr(slider.maximum, 1), minimum));
            foldValue(edit, data, &SliderContent::value, node.valueAs<double>());
            break;
        }
        default:
            // Natives with live state paint through it.
            if (node.liveDrawing) {
                foldValue(edit, data, &NativeContent::drawing,
                          std::shared_ptr<const NativeDrawing>(node.liveDrawing));
                foldValue(edit, data, &NativeContent::placer, node.live->childPlacer());
            }
            break;
    }
}

LiveNode* destinationOf(LiveNode& link) {
    for (auto& slot : link.slotNodes) {
        if (slot->slot == SlotName::Destination) return slot.get();
    }
    return nullptr;
}

// The first pushed link under `node` that belongs to the stack above it.
LiveNode* pushedLinkIn(LiveNode& node) {
    if (node.kind == ViewKind::NavigationLink && node.pushed) return &node;
    if (node.kind == ViewKind::NavigationStack) return nullptr;
    for (auto& child : node.children) {
        if (LiveNode* link = pushedLinkIn(*child)) return link;
    }
    for (auto& slot : node.slotNodes) {
        if (slot->slot == SlotName::Destination) continue;
        if (LiveNode* link = pushedLinkIn(*slot)) return link;
    }
    return nullptr;
}

// Pages pushed from pushed pages stack up; the deepest is shown.
LiveNode* shownLink(LiveNode& stackRoot) {
    LiveNode* shown = pushedLinkIn(stackRoot);
    while (shown) {
        LiveNode* destination = destinationOf(*shown);
        LiveNode* deeper = destination ? pushedLinkIn(*destination) : nullptr;
        if (!deeper) break;
        shown = deeper;
    }
    return shown;
}

View pageOf(LiveNode& link) {
    LiveNode* destination = destinationOf(link);
    ButtonContent back;
    back.action = [&link] {
        link.pushed = false;
        link.host.localStateChanged();
    };
    EnvironmentPatch borderless;
    borderless.controls.button = ButtonStyle::Borderless;
    const View backButton =
        button(hstack({symbol("chevron.left"), text("Back")}, VerticalAlignment::Center, 2), back)
            .environment(borderless);
    FlexibleFrame fill;
    fill.maxWidth = std::numeric_limits<double>::infinity();
    fill.maxHeight = std::numeric_limits<double>::infinity();
    fill.alignment = Alignment::topLeading();
    return vstack({backButton, destination ? destination->effective : View()},
                  HorizontalAlignment::Leading)
        .frame(fill);
}

}  // namespace

View foldLocalState(LiveNode& node, LiveIndex& index, AnimationClock& clock) {
    const ViewData& data = node.view.data();
    Edit edit(node.view);
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const View shown = foldLocalState(*node.children[i], index, clock);
        if (shown.shared() != data.children[i].shared()) edit.data().children[i] = shown;
    }
    for (std::size_t i = 0; i < node.slotNodes.size(); ++i) {
        const View shown = foldLocalState(*node.slotNodes[i], index, clock);
        if (shown.shared() != data.slotViews[i].view.shared()) {
            edit.data().slotViews[i].view = shown;
        }
    }
    if (auto payload = presentedPayload(node, clock)) edit.data().payload = std::move(*payload);
    foldControl(node, edit);
    if (node.kind == ViewKind::NavigationStack && !node.children.empty()) {
        if (LiveNode* link = shownLink(*node.children.front())) {
            edit.data().children.front() = pageOf(*link);
        }
    }
    View shown = edit.result();
    // A view shared by two places is shown as two objects, one per node.
    if (!index.emplace(&shown.data(), &node).second) {
        shown = View(std::make_shared<const ViewData>(shown.data()));
        index.emplace(&shown.data(), &node);
    }
    node.effective = shown;
    return shown;
}

}  // namespace zuv::platform::views
