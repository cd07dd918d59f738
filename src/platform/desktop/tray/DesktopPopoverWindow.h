#pragma once

// The popover as a window of its own. On X11 (and other platforms that let a
// window place itself) a frameless Qt::Popup placed below the tray icon or
// at the cursor, closed by a click outside it. On Wayland a parentless popup
// cannot grab and no window may place itself, so there it is a frameless
// window that the compositor places and that closes when it loses focus.

#include <memory>

#include "platform/desktop/StatusItem.h"
#include "platform/desktop/tray/ClickTiming.h"

#include <QWidget>

namespace zuv::platform {

class DesktopPopoverWindow final : public QWidget, public PopoverWindow {
  public:
    enum class Placement { SelfPlaced, ByCompositor };

    explicit DesktopPopoverWindow(Placement placement);

    void setContent(QWidget* content) override;
    void setContentSize(QSize size) override;
    QSize contentSize() const override { return contentSize_; }
    void setOnClosed(std::function<void()> onClosed) override { onClosed_ = std::move(onClosed); }
    void setOnIconContextPress(std::function<void(QPoint)> onPress) override {
        onIconContextPress_ = std::move(onPress);
    }
    bool open(std::optional<QRect> iconGeometry) override;
    void close() override;
    bool isOpen() const override { return open_; }
    void prewarm() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void place();
    QRect iconArea() const;
    void dismiss();
    void reportClosed();

    Placement placement_;
    QSize contentSize_{300, 400};
    QWidget* content_ = nullptr;  // child
    std::function<void()> onClosed_;
    std::function<void(QPoint)> onIconContextPress_;
    // What the last opening was placed by: the icon, else the cursor.
    std::optional<QRect> iconGeometry_;
    QPoint openedAt_;
    bool open_ = false;
    bool closingOnRequest_ = false;
    ClickTiming timing_{0};
};

// The popover for the platform Qt runs on.
[[nodiscard]] std::unique_ptr<PopoverWindow> makeDesktopPopoverWindow();

}  // namespace zuv::platform
