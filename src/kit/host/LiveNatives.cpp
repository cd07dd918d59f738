#include "kit/host/LiveNatives.h"

#include <QWidget>

#include "kit/Contents.h"
#include "kit/LiveNative.h"
#include "kit/host/NativeWidget.h"

namespace zuv::kit {
namespace {

// Paints through the live native while it lives; a ghost that outlives its
// node paints nothing.
class LiveDrawing final : public NativeDrawing {
  public:
    LiveDrawing(std::weak_ptr<const LiveNative> live, std::string description)
        : live_(std::move(live)), description_(std::move(description)) {}

    void paint(QPainter& painter, const QRectF& rect, const Environment& env) const override {
        if (const auto live = live_.lock()) live->paint(painter, rect, env);
    }
    std::string describe() const override { return description_; }

  private:
    std::weak_ptr<const LiveNative> live_;
    std::string description_;
};

class HostedWidget final : public NativeWidget {
  public:
    HostedWidget(LiveNode& node, QWidget* widget) : NativeWidget(node, widget, false) {}
    void rendered(std::vector<std::function<void()>>&) override {}

  protected:
    QRectF contentRect(const QRectF& frame) const override { return frame; }
};

const NativeModel* modelOf(const LiveNode& node) {
    const auto* content = std::get_if<NativeContent>(&node.view.data().payload);
    return content ? content->model.get() : nullptr;
}

void dropLive(LiveNode& node) {
    if (!node.live) return;
    node.native.reset();
    node.liveDrawing.reset();
    node.live.reset();
}

void makeLive(LiveNode& node, const NativeModel& model) {
    LiveHost& host = node.host;
    QWidget* surface = &host.surface();
    NativeLink link{[surface] { surface->update(); },
                    [&host](std::function<void()> send) { host.report(send); },
                    [&host] { host.localStateChanged(); }};
    node.live = model.makeLive(link);
    if (!node.live) return;
    if (QWidget* widget = node.live->takeWidget()) {
        node.native = std::make_unique<HostedWidget>(node, widget);
    }
}

}  // namespace

void syncLiveNative(LiveNode& node) {
    const NativeModel* model = modelOf(node);
    if (!model) return dropLive(node);
    if (!node.live) makeLive(node, *model);
    if (!node.live) return;
    node.live->rendered(*model);
    node.liveDrawing = std::make_shared<LiveDrawing>(node.live, model->describe());
}

}  // namespace zuv::kit
