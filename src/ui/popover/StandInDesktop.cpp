#include "ui/popover/StandInDesktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace zuv::ui {

void StandInStatusItem::popUpMenu(QMenu& menu, std::optional<QPoint> globalPosition) {
    poppedUp_ = &menu;
    menu.popup(globalPosition.value_or(QCursor::pos()));
}

void StandInStatusItem::click() const {
    if (handlers_.activated) handlers_.activated();
}

void StandInStatusItem::rightClick(std::optional<QPoint> at) const {
    if (handlers_.contextRequested) handlers_.contextRequested(at);
}

// A frameless tool window that reports when it hides and closes on Escape.
class StandInPopoverWindow::Window final : public QWidget {
  public:
    explicit Window(std::function<void()> onHidden)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), onHidden_(std::move(onHidden)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            hide();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        if (!event->spontaneous() && onHidden_) onHidden_();
    }

  private:
    std::function<void()> onHidden_;
};

StandInPopoverWindow::StandInPopoverWindow() : window_(new Window([this] { closed(); })) {}

StandInPopoverWindow::~StandInPopoverWindow() {
    onClosed_ = nullptr;
    delete window_;
}

QWidget& StandInPopoverWindow::window() const {
    return *window_;
}

void StandInPopoverWindow::setContent(QWidget* content) {
    delete content_;
    content_ = content;
    window_->layout()->addWidget(content);
}

void StandInPopoverWindow::setContentSize(QSize size) {
    size_ = size;
    if (isOpen()) {
        place();
    } else {
        window_->resize(size);
    }
}

bool StandInPopoverWindow::open(std::optional<QRect> iconGeometry) {
    anchor_ = iconGeometry ? iconGeometry->bottomLeft() : QCursor::pos();
    place();
    window_->show();
    // Offscreen sessions have no window activation to ask for.
    if (QGuiApplication::platformName() != "offscreen") window_->activateWindow();
    return true;
}

void StandInPopoverWindow::place() {
    QScreen* screen = QGuiApplication::screenAt(anchor_);
    if (!screen) screen = QGuiApplication::primaryScreen();
    QRect placed(anchor_, size_);
    if (screen) {
        const QRect available = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), available.left(),
                                   std::max(available.left(), available.right() - size_.width())));
        placed.moveTop(std::clamp(placed.top(), available.top(),
                                  std::max(available.top(), available.bottom() - size_.height())));
    }
    window_->setGeometry(placed);
}

void StandInPopoverWindow::close() {
    if (window_->isVisible()) window_->hide();
}

bool StandInPopoverWindow::isOpen() const {
    return window_->isVisible();
}

void StandInPopoverWindow::prewarm() {
    if (window_->isVisible()) return;
    window_->ensurePolished();
    window_->winId();  // the native window exists from now on
    closed();
}

void StandInPopoverWindow::closed() {
    if (onClosed_) onClosed_();
}

StatusBarDesktop makeStandInDesktop() {
    return {std::make_unique<StandInStatusItem>(), std::make_unique<StandInPopoverWindow>()};
}

}  // namespace zuv::ui
