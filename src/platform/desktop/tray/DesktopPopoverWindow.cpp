#include "platform/desktop/tray/DesktopPopoverWindow.h"

#include "platform/desktop/PopoverPlacement.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zuv::platform {
namespace {

// Without the icon's geometry, the spot the popover was opened from stands
// for the icon: a square about a panel high around it.
constexpr int kIconSpotSide = 32;

Qt::WindowFlags flagsFor(DesktopPopoverWindow::Placement placement) {
    if (placement == DesktopPopoverWindow::Placement::SelfPlaced) {
        return Qt::Popup | Qt::FramelessWindowHint;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

}  // namespace

DesktopPopoverWindow::DesktopPopoverWindow(Placement placement)
    : QWidget(nullptr, flagsFor(placement)), placement_(placement) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(contentSize_);
}

void DesktopPopoverWindow::setContent(QWidget* content) {
    delete content_;
    content_ = content;
    if (content_ != nullptr) layout()->addWidget(content_);
}

void DesktopPopoverWindow::setContentSize(QSize size) {
    contentSize_ = size.expandedTo(QSize(1, 1));
    if (open_ && placement_ == Placement::SelfPlaced) {
        place();
    } else {
        resize(contentSize_);
    }
}

bool DesktopPopoverWindow::open(std::optional<QRect> iconGeometry) {
    if (open_) return true;
    const std::int64_t now = monotonicMs();
    if (!timing_.mayOpen(now)) return false;
    iconGeometry_ = iconGeometry;
    openedAt_ = QCursor::pos();
    if (placement_ == Placement::SelfPlaced) {
        place();
    } else {
        resize(contentSize_);
    }
    open_ = true;
    timing_.opened(now);
    show();
    raise();
    activateWindow();
    // Focus that left during the grace period was the opening click's tail;
    // ask for it back once the grace is over.
    QTimer::singleShot(ClickTiming::kFocusGraceMs, this, [this] {
        if (open_ && placement_ == Placement::ByCompositor && !isActiveWindow()) activateWindow();
    });
    return true;
}

void DesktopPopoverWindow::place() {
    const QPoint anchor = iconGeometry_ ? iconGeometry_->center() : openedAt_;
    // Under the cursor or the icon; a point on no screen falls back to the
    // primary one, and no screen at all leaves the window where it is.
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        resize(contentSize_);
        return;
    }
    setGeometry(placePopover(contentSize_, iconGeometry_, openedAt_, screen->availableGeometry()));
}

QRect DesktopPopoverWindow::iconArea() const {
    if (iconGeometry_ && iconGeometry_->isValid() && !iconGeometry_->isEmpty()) {
        return *iconGeometry_;
    }
    QRect spot(0, 0, kIconSpotSide, kIconSpotSide);
    spot.moveCenter(openedAt_);
    return spot;
}

void DesktopPopoverWindow::close() {
    if (!open_) return;
    closingOnRequest_ = true;
    QWidget::close();
    closingOnRequest_ = false;
    // Never mapped (or already unmapped by the platform): still one report.
    if (open_) {
        hide();
        reportClosed();
    }
}

void DesktopPopoverWindow::prewarm() {
    if (open_) return;
    // Polish, lay out and create the native window without mapping it: no
    // flash on screen, no grab, and the first real opening is quick.
    ensurePolished();
    if (layout() != nullptr) layout()->activate();
    (void)winId();
    if (onClosed_) onClosed_();
}

void DesktopPopoverWindow::closeEvent(QCloseEvent* event) {
    if (!closingOnRequest_) {
        // Qt closes a popup on a click outside it; right after opening that
        // click is the one that opened it.
        if (timing_.ignoresFocusLoss(monotonicMs())) {
            event->ignore();
            return;
        }
        timing_.dismissed(monotonicMs());
    }
    event->accept();
}

void DesktopPopoverWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    reportClosed();
}

void DesktopPopoverWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A press outside the popup goes to the popup, which closes on it; one with
// the right button on the icon asks for the menu as well.
void DesktopPopoverWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    const bool onIcon = event->button() == Qt::RightButton &&
                        !rect().contains(event->position().toPoint()) && iconArea().contains(at);
    QWidget::mousePressEvent(event);
    if (!onIcon || open_ || !onIconContextPress_) return;
    // Once this press is done with, so the menu can take the pointer.
    QTimer::singleShot(0, this, [this, at] {
        if (onIconContextPress_) onIconContextPress_(at);
    });
}

void DesktopPopoverWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || placement_ != Placement::ByCompositor) return;
    if (open_ && !isActiveWindow() && !timing_.ignoresFocusLoss(monotonicMs())) dismiss();
}

void DesktopPopoverWindow::dismiss() {
    timing_.dismissed(monotonicMs());
    closingOnRequest_ = true;
    QWidget::close();
    closingOnRequest_ = false;
}

void DesktopPopoverWindow::reportClosed() {
    if (!open_) return;
    open_ = false;
    if (onClosed_) onClosed_();
}

std::unique_ptr<PopoverWindow> makeDesktopPopoverWindow() {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return std::make_unique<DesktopPopoverWindow>(
        wayland ? DesktopPopoverWindow::Placement::ByCompositor
                : DesktopPopoverWindow::Placement::SelfPlaced);
}

}  // namespace zuv::platform
