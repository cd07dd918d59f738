#include "ui/rendering/natives/canvas/CanvasModel.h"

#include "ui/rendering/natives/canvas/CanvasGestures.h"
#include "ui/rendering/natives/canvas/CanvasSurface.h"

namespace zuv::ui::canvas {

namespace {

namespace views = platform::views;

class LiveCanvas : public views::LiveNative {
  public:
    LiveCanvas(const CanvasModel& model, views::NativeLink link)
        : settings_(model.settings()), link_(std::move(link)) {}

    void rendered(const views::NativeModel& latest) override {
        settings_ = static_cast<const CanvasModel&>(latest).settings();
    }

    void paint(QPainter& painter, const QRectF& rect, const views::Environment&) const override {
        paintCanvas(painter, rect, settings_.background, settings_.commands);
    }

    bool pointer(const views::NativePointer& event) override {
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
    static std::string_view prefixOf(views::NativePointer::Phase phase) {
        switch (phase) {
            case views::NativePointer::Phase::Press:
                return kPanStart;
            case views::NativePointer::Phase::Move:
                return kPanUpdate;
            case views::NativePointer::Phase::Release:
                return kPanEnd;
            case views::NativePointer::Phase::Hover:
                return kHover;
            default:
                return {};
        }
    }

    CanvasModel::Settings settings_;
    views::NativeLink link_;
};

}  // namespace

std::unique_ptr<views::LiveNative> CanvasModel::makeLive(const views::NativeLink& link) const {
    return std::make_unique<LiveCanvas>(*this, link);
}

void CanvasDrawing::paint(QPainter& painter, const QRectF& rect, const views::Environment&) const {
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
