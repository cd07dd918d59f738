#pragma once

// The locator the maps' user-location buttons share: the desktop's location
// service on the system bus, made when the first map shows the button.

#include "platform/system/GeoClueLocator.h"

namespace zuv::ui::map {

platform::GeoClueLocator& userLocator();

}  // namespace zuv::ui::map
