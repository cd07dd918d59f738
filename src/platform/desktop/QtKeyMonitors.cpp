#include "platform/desktop/QtKeyMonitors.h"

#include <xkbcommon/xkbcommon.h>
#include <ostream>
#include <utility>

#include "platform/desktop/XInputKeyObserver.h"
#include "platform/desktop/XcbConnection.h"
#include "utils/DebugPrint.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace zuv::platform {
namespace {

// Keys whose characters Qt does not give as a code point.
std::string controlCharacters(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "\r";
        case Qt::Key_Tab:
            return "\t";
        case Qt::Key_Escape:
            return "\x1b";
        case Qt::Key_Backspace:
            return "\b";
        case Qt::Key_Delete:
            return "\x7f";
        default:
            return {};
    }
}

class LocalMonitor final : public QObject, public KeyMonitor {
  public:
    explicit LocalMonitor(KeyMonitors::LocalHandler handler) : handler_(std::move(handler)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        return handler_(QtKeyMonitors::pressOf(static_cast<const QKeyEvent&>(*event)));
    }

  private:
    KeyMonitors::LocalHandler handler_;
};

class GlobalMonitor final : public KeyMonitor {
  public:
    explicit GlobalMonitor(std::unique_ptr<XInputKeyObserver> observer)
        : observer_(std::move(observer)) {}

  private:
    std::unique_ptr<XInputKeyObserver> observer_;
};

}  // namespace

QtKeyMonitors::QtKeyMonitors(std::ostream& out) : out_(out) {}

KeyPress QtKeyMonitors::pressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    KeyPress press;
    press.command = held.testFlag(Qt::MetaModifier);
    press.shift = held.testFlag(Qt::ShiftModifier);
    press.option = held.testFlag(Qt::AltModifier);
    press.control = held.testFlag(Qt::ControlModifier);
    // On X11 the native key is the keysym with shift applied but not control.
    if (const quint32 symbol = event.nativeVirtualKey(); symbol != 0) {
        char text[64] = {};
        if (xkb_keysym_to_utf8(symbol, text, sizeof text) > 0) press.characters = text;
        return press;
    }
    const int key = event.key();
    const char32_t point = char32_t(key);
    press.characters = key > 0 && key < 0x01000000 ? QString::fromUcs4(&point, 1).toStdString()
                                                   : controlCharacters(key);
    return press;
}

std::unique_ptr<KeyMonitor> QtKeyMonitors::addLocal(LocalHandler handler) {
    return std::make_unique<LocalMonitor>(std::move(handler));
}

std::unique_ptr<KeyMonitor> QtKeyMonitors::addGlobal(GlobalHandler handler) {
    const std::string display = qtX11DisplayName();
    // Not on X11 (a Wayland session): the desktop's shortcut portal is asked instead.
    if (display.empty()) return nullptr;
    // Keys pressed in our own windows are the local monitor's.
    auto observer = XInputKeyObserver::start(display, [handler](const KeyPress& press) {
        if (QGuiApplication::focusWindow() == nullptr) handler(press);
    });
    if (!observer) {
        plainPrintTo(out_,
                     "Global hotkeys are unavailable: the X server offers no XInput 2 or "
                     "XKB; hotkeys work in our own windows");
        return nullptr;
    }
    return std::make_unique<GlobalMonitor>(std::move(observer));
}

}  // namespace zuv::platform
