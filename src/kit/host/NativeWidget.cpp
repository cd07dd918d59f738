#include "kit/host/NativeWidget.h"

#include <QPalette>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "kit/fonts/FontResolver.h"
#include "kit/host/KindHosting.h"

namespace zuv::kit {
namespace {

// Fields draw only their text; the bezel under them is painted by the host.
void makeSeeThrough(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    widget.setPalette(palette);
    widget.setAutoFillBackground(false);
}

// Fonts are described in points laid out at 72 dpi; widgets size in pixels.
QFont widgetFont(const Environment& env) {
    QFont font = FontResolver::resolve(env.font);
    const double points = font.pointSizeF();
    if (points > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    return font;
}

}  // namespace

std::unique_ptr<NativeWidget> NativeWidget::create(LiveNode& node) {
    const KindHosting* hosting = hostingOf(node.kind);
    return hosting && hosting->widget ? hosting->widget(node) : nullptr;
}

void NativeWidget::report(const std::function<void(const std::string&)>& callback,
                          const std::string& text) {
    if (!callback) return;
    node_.host.report([callback, text] { callback(text); });
}

NativeWidget::NativeWidget(LiveNode& node, QWidget* widget, bool seeThrough)
    : node_(node), widget_(widget) {
    widget_->setParent(&node.host.surface());
    if (seeThrough) makeSeeThrough(*widget_);
    widget_->hide();
}

NativeWidget::~NativeWidget() {
    QObject::disconnect(widget_, nullptr, nullptr, nullptr);
    widget_->hide();
    node_.host.retire(widget_);
}

void NativeWidget::place(const PlacedView* placed, const QRectF& rect, const QRectF& visible) {
    if (!placed) {
        widget_->hide();
        return;
    }
    if (!environment_ || *environment_ != *placed->environment) {
        environment_ = placed->environment;
        widget_->setFont(widgetFont(*environment_));
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Text, environment_->resolve(environment_->foregroundColor()));
        widget_->setPalette(palette);
        // Disabled widgets take no input, so they cannot report.
        widget_->setEnabled(!environment_->disabled);
    }
    const QRect area = contentRect(rect).toAlignedRect();
    const QRect shown = area.intersected(visible.toAlignedRect());
    if (shown.isEmpty()) {
        widget_->hide();
        return;
    }
    widget_->setGeometry(area);
    if (shown == area) {
        widget_->clearMask();
    } else {
        widget_->setMask(QRegion(shown.translated(-area.topLeft())));
    }
    widget_->show();
}

}  // namespace zuv::kit
