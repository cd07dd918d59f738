// Test hooks: finding live nodes and driving the host with synthetic input.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "kit/host/NativeWidget.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {
namespace {

const LiveNode* findIn(const LiveNode& node, const std::string& id) {
    if (node.view.id() == id) return &node;
    for (const auto& child : node.children) {
        if (const LiveNode* found = findIn(*child, id)) return found;
    }
    for (const auto& slot : node.slotNodes) {
        if (const LiveNode* found = findIn(*slot, id)) return found;
    }
    return nullptr;
}

// The native widget of a node or of the view its wrappers hold.
NativeWidget* nativeOf(const LiveNode& node) {
    const LiveNode* current = &node;
    while (!current->native && isWrapper(current->kind) && !current->children.empty()) {
        current = current->children.front().get();
    }
    return current->native.get();
}

}  // namespace

const LiveNode* ViewHost::findNode(const std::string& id) const {
    return root_ ? findIn(*root_, id) : nullptr;
}

std::optional<QRectF> ViewHost::frameOf(const std::string& id) const {
    const LiveNode* node = findNode(id);
    if (!node || !node->placed) return std::nullopt;
    return node->placed->frame;
}

void ViewHost::click(QPointF at, Qt::KeyboardModifiers modifiers) {
    // Native widgets lie over the painting and take their own clicks.
    const auto widgets = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto w = widgets.rbegin(); w != widgets.rend(); ++w) {
        QWidget* widget = *w;
        if (widget->isHidden() || widget->isWindow() ||
            !widget->geometry().contains(at.toPoint())) {
            continue;
        }
        const QPointF local = at - widget->pos();
        widget->setFocus(Qt::MouseFocusReason);
        QMouseEvent press(QEvent::MouseButtonPress, local, mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QMouseEvent release(QEvent::MouseButtonRelease, local, mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, modifiers);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(this, &release);
}

bool ViewHost::click(const std::string& id) {
    const auto frame = frameOf(id);
    if (!frame) return false;
    click(frame->center());
    return true;
}

void ViewHost::drag(QPointF from, QPointF to, int steps) {
    auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons held) {
        QMouseEvent event(type, at, mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(this, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
        send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

bool ViewHost::key(const std::string& id, int key, const QString& text) {
    const LiveNode* node = findNode(id);
    NativeWidget* native = node ? nativeOf(*node) : nullptr;
    if (!native) return false;
    QWidget& widget = native->widget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    return true;
}

void ViewHost::scroll(QPointF at, QPointF pixelDelta) {
    QWheelEvent wheel(at, mapToGlobal(at), pixelDelta.toPoint(), pixelDelta.toPoint(), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(this, &wheel);
}

void ViewHost::drop(QPointF at, const QMimeData& data) {
    // Straight to the handler: the application routes drops only inside a drag.
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    dropEvent(&dropped);
}

void ViewHost::hover(QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(this, &move);
}

void ViewHost::contextClick(QPointF at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at.toPoint(), mapToGlobal(at.toPoint()));
    QApplication::sendEvent(this, &event);
}

void ViewHost::leave() {
    QEvent left(QEvent::Leave);
    QApplication::sendEvent(this, &left);
}

QImage ViewHost::grabImage() {
    return grab().toImage();
}

}  // namespace zuv::kit
