#include "platform/views/host/LiveNode.h"

#include <cmath>

#include "platform/views/host/NativeWidget.h"

namespace zuv::platform::views {
namespace {

// A control's value as its description first offers it.
ControlValue seedOf(const View& view) {
    const ViewData& data = view.data();
    switch (view.kind()) {
        case ViewKind::TextField:
        case ViewKind::SecureField:
        case ViewKind::TextEditor:
            return data.as<TextFieldContent>().text;
        case ViewKind::Toggle:
            return data.as<ToggleContent>().isOn;
        case ViewKind::DisclosureGroup:
            return data.as<DisclosureContent>().expanded;
        case ViewKind::Picker:
            return data.as<PickerContent>().selection;
        case ViewKind::Slider: {
            const double value = data.as<SliderContent>().value;
            return std::isfinite(value) ? value : 0.0;
        }
        default:
            return std::monostate{};
    }
}

}  // namespace

LiveNode::LiveNode(LiveHost& owner, const View& first)
    : host(owner), kind(first.kind()), view(first), effective(first), value(seedOf(first)) {
    if (kind == ViewKind::TextEditor) lastSeedText = std::get<std::string>(value);
}

LiveNode::~LiveNode() {
    host.nodeGone(*this);
}

}  // namespace zuv::platform::views
