#pragma once

// The colour of dividers and of the lines between a list's rows.

#include <QColor>

namespace zuv::kit {

inline const QColor kSeparator = QColor::fromRgbF(0, 0, 0, 0.1f);

}  // namespace zuv::kit
