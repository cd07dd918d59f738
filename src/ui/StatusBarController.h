#pragma once

// The one controller behind everything the driver shows from the tray: the
// status item, the popover with its view store, the right-click menu, and the
// road of every event back to the driver. Every field the item shows is kept
// in `model()`, so trayless desktops and tests see the same state. Main
// thread only.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/core/StatusBarHost.h"
#include "ui/StatusBarImages.h"
#include "ui/ViewStore.h"
#include "ui/rendering/DescriptionCache.h"
#include "utils/Logger.h"

#include "kit/host/ViewHost.h"
#include "kit/values/Animation.h"
#include "platform/desktop/StatusItem.h"

#include <QPointer>

class QAction;
class QMenu;

namespace zuv::ui {

struct StatusItemModel {
    enum class Image { Logo, None, Symbol, View };

    Image image = Image::Logo;
    std::optional<SymbolLook> symbol;  // Image::Symbol
    double viewWidth = 0;              // Image::View: at least 22, 22 high
    std::string title;
    std::string toolTip;
    bool popoverShown = false;
    double popoverWidth = 300;
    double popoverHeight = 400;
};

struct StatusBarDesktop {
    std::unique_ptr<platform::StatusItem> item;
    std::unique_ptr<platform::PopoverWindow> popover;
};

class StatusBarController final : public StatusBarHost {
  public:
    // Debug lines go to `out`, the host's own lines to `logger`.
    explicit StatusBarController(StatusBarDesktop desktop, std::ostream& out = std::cout,
                                 Logger& logger = Logger::shared());
    ~StatusBarController() override;

    void setEventHandler(EventSender handler) override;
    void updateStatusBar(const std::optional<StatusIcon>& icon,
                         const std::optional<std::string>& title) override;
    void updateWindowSize(std::optional<double> width, std::optional<double> height) override;
    void updateMenu(const MenuItems& items) override;
    void updateContent(const RootNode& root) override;
    void applyPatches(const PatchList& patches) override;
    void handleAction(const std::string& nodeId, const std::string& action,
                      const ActionParams& params) override;

    // What the platform reaches: the item's primary click and context request.
    void handleStatusBarClick();
    void handleContextRequest(std::optional<QPoint> globalPosition);

    const StatusItemModel& model() const { return model_; }
    ViewStore& viewStore() const { return *viewStore_; }
    // The built right-click menu, null before the first menu list.
    QMenu* rightClickMenu() const { return rightClickMenu_.get(); }
    // The popover's view host (its content widget).
    kit::ViewHost* popoverHost() const { return popoverHost_; }

  private:
    void storeTree(std::optional<ViewNode> node);
    void renderPopover();
    void togglePopover();
    void popoverDidClose();
    void prewarmPopoverIfNeeded();
    void doPrewarm();
    void showRightClickMenu(std::optional<QPoint> globalPosition);
    void menuItemClicked(const QAction& action);
    void emitEvent(const std::string& nodeId, const std::string& event);
    void showImage(const platform::StatusImage& image);
    platform::StatusImage viewIconImage(const ViewNode& node);

    std::ostream& out_;
    Logger& logger_;
    // Held by callbacks that may outlive this controller (views, timers).
    const std::shared_ptr<int> alive_ = std::make_shared<int>();
    const std::shared_ptr<ViewStore> viewStore_ = std::make_shared<ViewStore>();
    // One callback for every render, so unchanged nodes keep their descriptions.
    const SharedEventCallback onViewEvent_ =
        std::make_shared<const EventCallback>(ViewStore::forwarder(viewStore_));
    DescriptionCache described_;
    EventSender eventHandler_;
    MenuItems menuItems_;
    std::unique_ptr<QMenu> rightClickMenu_;
    bool hasPrewarmed_ = false;
    StatusItemModel model_;
    // The animation of the last animated store assignment, and its value,
    // which only an animated assignment changes.
    kit::Animation storeAnimation_;
    std::uint64_t animationValue_ = 0;
    std::shared_ptr<void> storeObservation_;
    std::shared_ptr<void> rerenderObservation_;
    QPointer<kit::ViewHost> popoverHost_;
    // Last, so the platform parts go first and call back into nothing.
    StatusBarDesktop desktop_;
};

}  // namespace zuv::ui
