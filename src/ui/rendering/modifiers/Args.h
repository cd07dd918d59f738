#pragma once

// Read access to a modifier's arguments: each gives a pointer to the value,
// or nullptr when the driver did not send it.

#include <optional>

#include "protocol/ViewModifier.h"

namespace zuv::ui {

class Args {
  public:
    explicit Args(const view::ViewModifier::ModifierArgs& args) : args_(args) {}

#define ZUV_ARG(name)                               \
    auto name() const {                             \
        return args_.name ? &*args_.name : nullptr; \
    }
    ZUV_ARG(width)
    ZUV_ARG(height)
    ZUV_ARG(maxWidth)
    ZUV_ARG(maxHeight)
    ZUV_ARG(minWidth)
    ZUV_ARG(minHeight)
    ZUV_ARG(value)
    ZUV_ARG(top)
    ZUV_ARG(leading)
    ZUV_ARG(bottom)
    ZUV_ARG(trailing)
    ZUV_ARG(horizontal)
    ZUV_ARG(vertical)
    ZUV_ARG(color)
    ZUV_ARG(lineWidth)
    ZUV_ARG(fontName)
    ZUV_ARG(fontSize)
    ZUV_ARG(fontWeight)
    ZUV_ARG(fontPath)
    ZUV_ARG(opacity)
    ZUV_ARG(animationType)
    ZUV_ARG(animationDuration)
    ZUV_ARG(animationDelay)
    ZUV_ARG(springResponse)
    ZUV_ARG(springDamping)
    ZUV_ARG(shape)
    ZUV_ARG(cornerRadius)
    ZUV_ARG(shadowColor)
    ZUV_ARG(shadowRadius)
    ZUV_ARG(shadowX)
    ZUV_ARG(shadowY)
    ZUV_ARG(borderColor)
    ZUV_ARG(borderWidth)
    ZUV_ARG(transitionType)
    ZUV_ARG(transitionConfigType)
    ZUV_ARG(transitionValue)
    ZUV_ARG(transitionInsertion)
    ZUV_ARG(transitionRemoval)
    ZUV_ARG(transitionList)
    ZUV_ARG(customKeyframes)
    ZUV_ARG(mode)
    ZUV_ARG(scale)
    ZUV_ARG(offsetX)
    ZUV_ARG(offsetY)
    ZUV_ARG(gradientType)
    ZUV_ARG(colors)
    ZUV_ARG(stops)
    ZUV_ARG(startPoint)
    ZUV_ARG(endPoint)
    ZUV_ARG(center)
    ZUV_ARG(startRadius)
    ZUV_ARG(endRadius)
    ZUV_ARG(startAngle)
    ZUV_ARG(endAngle)
    ZUV_ARG(startRadiusFraction)
    ZUV_ARG(endRadiusFraction)
#undef ZUV_ARG

  private:
    const view::ViewModifier::ModifierArgs& args_;
};

template <class T>
std::optional<T> optionalOf(const T* value) {
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace zuv::ui
