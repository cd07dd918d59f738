#include "ui/rendering/natives/canvas/CanvasSurface.h"

#include <cmath>

#include "ui/rendering/natives/canvas/CanvasBlend.h"
#include "ui/rendering/natives/canvas/CommandPainter.h"
#include "utils/DebugPrint.h"

#include "kit/paint/BlendModes.h"
#include "kit/raster/Layer.h"

namespace zuv::ui::canvas {

namespace {

using view::DrawCommand;

class Pass {
  public:
    Pass(kit::Layer& layer, const QRectF& rect)
        : layer_(layer),
          toCanvas_(layer.painter().transform()),
          bounds_(0, 0, rect.width(), rect.height()),
          deviceScale_(kit::Layer::deviceScale(layer.painter())) {
        toCanvas_ = QTransform::fromTranslate(rect.x(), rect.y()) * toCanvas_;
        begin(layer_.painter(), layer_.image());
    }

    void fill(const QColor& color) { layer_.painter().fillRect(bounds_, color); }

    void draw(const DrawCommand& command) {
        const CanvasBlend blend =
            command.blendMode ? canvasBlendMode(*command.blendMode) : CanvasBlend{};
        if (blend.perPixel()) {
            drawPerPixel(command, blend);
            return;
        }
        QPainter& p = layer_.painter();
        p.save();
        applyOpacity(p, command);
        p.setCompositionMode(blend.composition);
        drawOne(p, command);
        p.restore();
    }

  private:
    void begin(QPainter& painter, QImage& image) {
        if (!painter.isActive()) painter.begin(&image);
        painter.setTransform(toCanvas_);
        painter.setRenderHint(QPainter::Antialiasing);
    }

    static void applyOpacity(QPainter& p, const DrawCommand& command) {
        if (command.opacity && *command.opacity < 1) p.setOpacity(std::max(0.0, *command.opacity));
    }

    void drawOne(QPainter& p, const DrawCommand& command) {
        CommandTarget target{p, bounds_, deviceScale_};
        if (!drawCommand(target, command)) {
            debugPrint("[Canvas] skipped a " + command.type +
                       " command: not every number is finite");
        }
    }

    // The command alone into a clear image of the layer's size, then blended
    // onto the layer pixel by pixel.
    void drawPerPixel(const DrawCommand& command, const CanvasBlend& blend) {
        QImage source(layer_.image().size(), QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::transparent);
        {
            QPainter p(&source);
            begin(p, source);
            applyOpacity(p, command);
            drawOne(p, command);
        }
        QPainter& painter = layer_.painter();
        painter.end();
        if (blend.kind == CanvasBlend::Kind::PlusDarker) {
            kit::blendPlusDarker(layer_.image(), {0, 0}, source);
        } else {
            kit::blendNonSeparable(layer_.image(), {0, 0}, source, blend.nonSeparable);
        }
        begin(painter, layer_.image());
    }

    kit::Layer& layer_;
    QTransform toCanvas_;
    QRectF bounds_;
    double deviceScale_;
};

}  // namespace

void paintCanvas(QPainter& target, const QRectF& rect, const std::optional<QColor>& background,
                 const std::vector<DrawCommand>& commands) {
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height())) return;
    kit::Layer layer(target, rect);
    if (layer.isEmpty()) return;
    Pass pass(layer, rect);
    if (background) pass.fill(*background);
    for (const DrawCommand& command : commands) pass.draw(command);
    layer.composite();
}

}  // namespace zuv::ui::canvas
