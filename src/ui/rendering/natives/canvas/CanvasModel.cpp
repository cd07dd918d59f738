#include "ui/rendering/natives/canvas/CanvasModel.h"

#include "ui/rendering/natives/canvas/CanvasGestures.h"
#include "ui/rendering/natives/canvas/CanvasSurface.h"

namespace zuv::ui::canvas {

namespace {

class LiveCanvas : public kit::LiveNative {
  public:
    LiveCanvas(const CanvasModel& model, kit::NativeLink link)
        : settings_(model.settings()), link_(std::move(link)) {}

    void rendered(const kit::NativeModel& latest) override {
        settings_ = static_cast<const CanvasModel&>(latest).settings();
    }

    void paint(QPainter& painter, const QRectF& rect, const kit::Environment&) const override {
        paintCanvas(painter, rect, settings_.background, settings_.commands);
    }

    bool pointer(const kit::NativePointer& event) override {
        if (!settings_.gestures || !settings_.onEvent) return false;
        const std::string_view prefix = prefixOf(event.phase);
        if (prefix.empty()) return false;
        std::string text = gestureText(prefix, event.at);
        link_.report([onEvent = settings_.onEvent, id = settings_.nodeId, text = std::move(text)] {
            sendEvent(onEvent, id, text);
        });
        return true;
    }

  private:
    static std::string_view prefixOf(kit::NativePointer::Phase phase) {
        switch (phase) {
            case kit::NativePointer::Phase::Press:
                return kPanStart;
            case kit::NativePointer::Phase::Move:
                return kPanUpdate;
            case kit::NativePointer::Phase::Release:
                return kPanEnd;
            case kit::NativePointer::Phase::Hover:
                return kHover;
            default:
                return {};
        }
    }

    CanvasModel::Settings settings_;
    kit::NativeLink link_;
};

}  // namespace

std::unique_ptr<kit::LiveNative> CanvasModel::makeLive(const kit::NativeLink& link) const {
    return std::make_unique<LiveCanvas>(*this, link);
}

void CanvasDrawing::paint(QPainter& painter, const QRectF& rect, const kit::Environment&) const {
    paintCanvas(painter, rect, model_->settings().background, model_->settings().commands);
}

std::string CanvasModel::describe() const {
    std::string text = "canvas, " + std::to_string(settings_.commands.size()) + " commands";
    if (settings_.background) {
        text += ", background " + settings_.background->name(QColor::HexArgb).toStdString();
    }
    if (settings_.gestures) text += ", gestures";
    return text;
}

}  // namespace zuv::ui::canvas
