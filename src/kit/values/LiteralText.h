#pragma once

// Menus, tool buttons, push buttons and labels with a buddy read "&" as the
// mark of a keyboard mnemonic: "Save &quit" would show an underlined q, and
// "q" would choose it. Driver texts are shown as they are: every "&" is
// doubled, which those widgets draw as one "&" and which makes no mnemonic.

#include <string>

#include <QString>

namespace zuv::kit {

[[nodiscard]] inline QString literalText(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

[[nodiscard]] inline QString literalText(const std::string& text) {
    return literalText(QString::fromStdString(text));
}

}  // namespace zuv::kit
