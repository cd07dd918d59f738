#include "ui/rendering/components/StatefulTextField.h"

#include <utility>

#include "ui/rendering/components/ControlStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

kit::TextFieldContent fieldContent(const std::string& placeholder, const std::string& text,
                                   const SharedEventCallback& onEvent, const std::string& nodeId) {
    kit::TextFieldContent content;
    content.placeholder = placeholder;
    content.text = text;
    content.onChange = [onEvent, nodeId](const std::string& now) {
        sendEvent(onEvent, nodeId, "change:" + now);
    };
    content.onSubmit = [onEvent, nodeId](const std::string& now) {
        sendEvent(onEvent, nodeId, "submit:" + now);
    };
    return content;
}

}  // namespace

kit::View StatefulTextField::body() const {
    return applyTextFieldStyles(
        kit::textField(fieldContent(placeholder, initialText, onEvent, nodeId)),
        styles ? &*styles : nullptr);
}

kit::View StatefulSecureField::body() const {
    auto content = fieldContent(placeholder, initialText, onEvent, nodeId);
    return applyTextFieldStyles(kit::secureField(std::move(content)), styles ? &*styles : nullptr);
}

}  // namespace zuv::ui
