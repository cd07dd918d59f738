#pragma once

// A status item and popover window that need no tray: the item only keeps
// what it was given, the popover is a plain frameless window at the cursor.
// For sessions without a tray backend and for tests.

#include <functional>
#include <optional>

#include "ui/StatusBarController.h"

#include "platform/desktop/StatusItem.h"

#include <QWidget>

namespace zuv::ui {

class StandInStatusItem final : public platform::StatusItem {
  public:
    void setHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void setImage(const platform::StatusImage& image) override { image_ = image; }
    void setTitle(const QString& title) override { title_ = title; }
    void setToolTip(const QString& toolTip) override { toolTip_ = toolTip; }
    void setMenu(QMenu* menu) override { menu_ = menu; }
    void popUpMenu(QMenu& menu, std::optional<QPoint> globalPosition) override;
    std::optional<QRect> geometry() const override { return std::nullopt; }

    // What a tray would do on a click and on a right click.
    void click() const;
    void rightClick(std::optional<QPoint> at = std::nullopt) const;

    const platform::StatusImage& image() const { return image_; }
    const QString& title() const { return title_; }
    const QString& toolTip() const { return toolTip_; }
    QMenu* menu() const { return menu_; }
    // The menu last popped up, still open or not.
    QMenu* poppedUpMenu() const { return poppedUp_; }

  private:
    Handlers handlers_;
    platform::StatusImage image_;
    QString title_;
    QString toolTip_;
    QMenu* menu_ = nullptr;
    QMenu* poppedUp_ = nullptr;
};

class StandInPopoverWindow final : public platform::PopoverWindow {
  public:
    StandInPopoverWindow();
    ~StandInPopoverWindow() override;

    void setContent(QWidget* content) override;
    void setContentSize(QSize size) override;
    QSize contentSize() const override { return size_; }
    void setOnClosed(std::function<void()> onClosed) override { onClosed_ = std::move(onClosed); }
    // Holds no pointer: the item's own right clicks arrive as they are.
    void setOnIconContextPress(std::function<void(QPoint)> /*onPress*/) override {}
    bool open(std::optional<QRect> iconGeometry) override;
    void close() override;
    bool isOpen() const override;
    void prewarm() override;

    QWidget& window() const;

  private:
    class Window;
    void place();
    void closed();

    Window* window_;
    QWidget* content_ = nullptr;
    QSize size_{300, 400};
    QPoint anchor_;
    std::function<void()> onClosed_;
};

// Both stand-ins, ready for the controller.
StatusBarDesktop makeStandInDesktop();

}  // namespace zuv::ui
