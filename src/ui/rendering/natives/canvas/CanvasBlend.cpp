#include "ui/rendering/natives/canvas/CanvasBlend.h"

#include <array>

namespace zuv::ui::canvas {

namespace {

using Mode = QPainter::CompositionMode;
using kit::BlendMode;

struct Row {
    std::string_view name;
    CanvasBlend blend;
};

constexpr CanvasBlend composition(Mode mode) {
    return {CanvasBlend::Kind::Composition, mode, BlendMode::Normal};
}
constexpr CanvasBlend perPixel(BlendMode mode) {
    return {CanvasBlend::Kind::NonSeparable, QPainter::CompositionMode_SourceOver, mode};
}

constexpr std::array<Row, 27> kModes{{
    {"multiply", composition(QPainter::CompositionMode_Multiply)},
    {"screen", composition(QPainter::CompositionMode_Screen)},
    {"overlay", composition(QPainter::CompositionMode_Overlay)},
    {"darken", composition(QPainter::CompositionMode_Darken)},
    {"lighten", composition(QPainter::CompositionMode_Lighten)},
    {"colorDodge", composition(QPainter::CompositionMode_ColorDodge)},
    {"colorBurn", composition(QPainter::CompositionMode_ColorBurn)},
    {"softLight", composition(QPainter::CompositionMode_SoftLight)},
    {"hardLight", composition(QPainter::CompositionMode_HardLight)},
    {"difference", composition(QPainter::CompositionMode_Difference)},
    {"exclusion", composition(QPainter::CompositionMode_Exclusion)},
    {"hue", perPixel(BlendMode::Hue)},
    {"saturation", perPixel(BlendMode::Saturation)},
    {"color", perPixel(BlendMode::Color)},
    {"luminosity", perPixel(BlendMode::Luminosity)},
    {"clear", composition(QPainter::CompositionMode_Clear)},
    {"copy", composition(QPainter::CompositionMode_Source)},
    {"sourceIn", composition(QPainter::CompositionMode_SourceIn)},
    {"sourceOut", composition(QPainter::CompositionMode_SourceOut)},
    {"sourceAtop", composition(QPainter::CompositionMode_SourceAtop)},
    {"destinationOver", composition(QPainter::CompositionMode_DestinationOver)},
    {"destinationIn", composition(QPainter::CompositionMode_DestinationIn)},
    {"destinationOut", composition(QPainter::CompositionMode_DestinationOut)},
    {"destinationAtop", composition(QPainter::CompositionMode_DestinationAtop)},
    {"xor", composition(QPainter::CompositionMode_Xor)},
    {"plusDarker",
     {CanvasBlend::Kind::PlusDarker, QPainter::CompositionMode_SourceOver, BlendMode::Normal}},
    {"plusLighter", composition(QPainter::CompositionMode_Plus)},
}};

}  // namespace

CanvasBlend canvasBlendMode(std::string_view name) {
    for (const Row& row : kModes) {
        if (row.name == name) return row.blend;
    }
    return {};
}

}  // namespace zuv::ui::canvas
