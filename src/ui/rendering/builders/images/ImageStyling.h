#pragma once

// The views an image node turns into: a symbol in its symbol styles, a picture
// in its picture styles, the "photo" placeholder and the loading indicator.
// Symbol styles never touch pictures and picture styles never touch symbols.

#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/builders/images/Pictures.h"

#include "kit/Views.h"

namespace zuv::ui {

// Rendering mode ("monochrome", "hierarchical", "palette", "multicolor") and
// scale ("small", "medium", "large") after lowercasing; a weight with a scale,
// or alone.
kit::View symbolImage(const std::string& name, const view::ImageStyles* styles);

// Resizable, fitted (before filled), drawn without interpolation when not
// antialiased, blurred by a radius above 0.
kit::View pictureImage(Picture picture, const view::ImageStyles* styles);

// "photo" in the secondary colour, without styles.
kit::View imagePlaceholder();

kit::View imageLoadingIndicator();

}  // namespace zuv::ui
