#pragma once

// The item in the desktop's tray and the popover window that opens from it.
// The status-bar controller drives both and keeps every field in its own
// model; a desktop supplies them (a tray icon, a frameless window), and tests
// and trayless sessions supply stand-ins. Main thread only.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QPainter;
class QWidget;

namespace zuv::platform {

// What the item shows, drawn on demand so that every size a tray asks for
// (22 px, 64 px, a pixel ratio of 2) comes out crisp.
struct StatusImage {
    // The natural size in device-independent pixels; the height is the bar's.
    QSizeF size;
    // Draws the image into `bounds`. `foreground` is the panel's text colour:
    // template parts (the logo, plain symbols) are drawn in it.
    std::function<void(QPainter& painter, const QRectF& bounds, const QColor& foreground)> paint;

    bool isEmpty() const { return !paint || size.isEmpty(); }
};

class StatusItem {
  public:
    struct Handlers {
        // The primary click (or a StatusNotifierItem Activate).
        std::function<void()> activated;
        // A right click or a ContextMenu request; the global position when the
        // tray gave a usable one. Never an activation.
        std::function<void(std::optional<QPoint> globalPosition)> contextRequested;
    };

    virtual ~StatusItem() = default;

    virtual void setHandlers(Handlers handlers) = 0;
    // An empty image shows nothing. The image never holds the title.
    virtual void setImage(const StatusImage& image) = 0;
    // The title beside the image, where the tray shows one (a label); trays
    // that show only a square icon leave it to the tooltip.
    virtual void setTitle(const QString& title) = 0;
    virtual void setToolTip(const QString& toolTip) = 0;
    // The current right-click menu (null when there is none). Trays that show
    // menus themselves may export it; it stays owned by the caller.
    virtual void setMenu(QMenu* menu) = 0;
    // Shows `menu` for the item: at its geometry when the tray gives one, else
    // at `globalPosition`, else at the cursor.
    virtual void popUpMenu(QMenu& menu, std::optional<QPoint> globalPosition) = 0;
    // The icon's place on screen, where the tray tells it (XEmbed does,
    // StatusNotifierItem does not).
    virtual std::optional<QRect> geometry() const = 0;
};

class PopoverWindow {
  public:
    virtual ~PopoverWindow() = default;

    // The widget shown inside; the window takes ownership of it.
    virtual void setContent(QWidget* content) = 0;
    // Sizes in device-independent pixels, already clamped by the caller. An
    // open popover is placed again, by the rules of its opening.
    virtual void setContentSize(QSize size) = 0;
    virtual QSize contentSize() const = 0;

    // Called once for every close, whatever closed it: close(), focus loss,
    // Escape, a click outside, the pre-warm.
    virtual void setOnClosed(std::function<void()> onClosed) = 0;
    // A right press on the icon while open: the popover closes, and as it
    // held the pointer the tray never saw the press, so it is passed on here.
    virtual void setOnIconContextPress(std::function<void(QPoint globalPosition)> onPress) = 0;

    // Opens below `iconGeometry` when given, else at the cursor. Returns false
    // when it declines: the click that asks is the one that just closed the
    // window by focus loss, so reopening would undo the user's close.
    virtual bool open(std::optional<QRect> iconGeometry) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Readies the window and its content without showing it, then reports
    // one close through the close handler. An open popover is ready already:
    // it stays open and nothing is reported.
    virtual void prewarm() = 0;
};

}  // namespace zuv::platform
