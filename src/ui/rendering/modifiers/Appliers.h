#pragma once

// One applier per modifier family: each gives the view with its wrappers
// added, or the view itself when its arguments ask for nothing. The modifier
// list (protocol/ViewModifierType.h) names each type's applier; the modifier
// chain is their only caller.

#include "ui/rendering/modifiers/Args.h"

// Qt last: its keyword macros clash with our names.
#include "kit/Description.h"

namespace zuv::ui {

using kit::View;

// Layout: flexible then fixed frames, padding (also "margin"), offset.
View applyFrame(const View& view, const Args& args);
View applyPadding(const View& view, const Args& args);
View applyOffset(const View& view, const Args& args);

// Paint: backgrounds with gradients, foreground colour (also "fill" and
// "stroke"), corner radius, opacity.
View applyBackground(const View& view, const Args& args);
View applyForegroundColor(const View& view, const Args& args);
View applyCornerRadius(const View& view, const Args& args);
View applyOpacity(const View& view, const Args& args);

View applyFont(const View& view, const Args& args);

// Shapes: clip, shadow, overlay, border.
View applyClipShape(const View& view, const Args& args);
View applyShadow(const View& view, const Args& args);
View applyOverlay(const View& view, const Args& args);
View applyBorder(const View& view, const Args& args);

// Motion and compositing.
View applyAnimation(const View& view, const Args& args);
View applyContentTransition(const View& view, const Args& args);
View applyTransition(const View& view, const Args& args);
View applyBlendMode(const View& view, const Args& args);
View applyScale(const View& view, const Args& args);

}  // namespace zuv::ui
