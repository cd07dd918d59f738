#include "ui/rendering/natives/web/engine/GestureGate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

namespace zuv::ui::engine {
namespace {

bool isHistoryGesture(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto buttons = static_cast<QMouseEvent*>(event)->button();
            return buttons == Qt::BackButton || buttons == Qt::ForwardButton;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool altArrow = (key->modifiers() & Qt::AltModifier) &&
                                  (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
            return altArrow || key->key() == Qt::Key_Back || key->key() == Qt::Key_Forward;
        }
        default:
            return false;
    }
}

bool isMagnification(QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel:
            return static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier;
        case QEvent::NativeGesture:
            return static_cast<QNativeGestureEvent*>(event)->gestureType() == Qt::ZoomNativeGesture;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return (key->modifiers() & Qt::ControlModifier) &&
                   (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus ||
                    key->key() == Qt::Key_Equal || key->key() == Qt::Key_0);
        }
        default:
            return false;
    }
}

}  // namespace

bool GestureGate::eventFilter(QObject* watched, QEvent* event) {
    if (!backForward_ && isHistoryGesture(event)) return true;
    if (!magnification_ && isMagnification(event)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace zuv::ui::engine
