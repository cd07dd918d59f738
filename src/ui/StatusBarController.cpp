#include "ui/StatusBarController.h"

#include <utility>
#include <variant>

#include "app/core/ValueText.h"
#include "ui/PatchedTree.h"
#include "ui/RerenderRequests.h"
#include "ui/StatusBarMenu.h"
#include "ui/StatusBarPatches.h"
#include "ui/StatusBarPopoverView.h"
#include "ui/StatusBarSizes.h"
#include "ui/ViewActionRegistry.h"
#include "ui/rendering/DynamicView.h"
#include "ui/rendering/builders/images/RemotePictures.h"
#include "ui/rendering/modifiers/AnimationNames.h"
#include "utils/DebugPrint.h"
#include "utils/SecretNodes.h"

#include "kit/host/ViewHost.h"
#include "kit/layout/LayoutEngine.h"
#include "kit/paint/ViewPainter.h"

#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace zuv::ui {
namespace {

constexpr int kPrewarmDelayMs = 100;
constexpr double kViewIconMinWidth = 22;

std::optional<kit::Animation> animationOf(const std::optional<ViewNode>& node) {
    if (!node) return std::nullopt;
    const auto* args = findAnimation(*node);
    if (!args) return std::nullopt;
    return animationFromArgs(*args);
}

// The patch's property map in the debug form of the service lines; [:] when
// absent. The text of a secure field stays out of the log.
std::string propsText(const message::Patch& patch) {
    if (!patch.props) return "[:]";
    if (SecretNodes::contains(patch.id)) return "<redacted>";
    return debugText(*patch.props);
}

}  // namespace

StatusBarController::StatusBarController(StatusBarDesktop desktop, std::ostream& out,
                                         Logger& logger)
    : out_(out), logger_(logger), desktop_(std::move(desktop)) {
    if (desktop_.item) {
        std::weak_ptr<int> weak = alive_;
        desktop_.item->setHandlers({
            .activated =
                [this, weak] {
                    if (weak.lock()) handleStatusBarClick();
                },
            .contextRequested =
                [this, weak](std::optional<QPoint> at) {
                    if (weak.lock()) handleContextRequest(at);
                },
        });
        showImage(logoStatusImage());
    }
    if (desktop_.popover) {
        auto* host = new kit::ViewHost();
        popoverHost_ = host;
        desktop_.popover->setContent(host);
        desktop_.popover->setContentSize(
            QSize(int(model_.popoverWidth), int(model_.popoverHeight)));
        std::weak_ptr<int> weak = alive_;
        desktop_.popover->setOnClosed([this, weak] {
            if (weak.lock()) popoverDidClose();
        });
        desktop_.popover->setOnIconContextPress([this, weak](QPoint at) {
            if (weak.lock()) handleContextRequest(at);
        });
    }
    storeObservation_ = viewStore_->observe([this] { renderPopover(); });
    // A picture or font that arrived later is drawn by rendering the tree
    // again: the views that read it see their inputs changed and are built anew.
    rerenderObservation_ = observeRerenderRequests([this] { renderPopover(); });
    renderPopover();
}

StatusBarController::~StatusBarController() = default;

void StatusBarController::setEventHandler(EventSender handler) {
    logger_.info("setEventHandler called");
    eventHandler_ = std::move(handler);
    viewStore_->setOnEvent([this, weak = std::weak_ptr<int>(alive_)](const std::string& nodeId,
                                                                     const std::string& event) {
        if (weak.lock()) emitEvent(nodeId, event);
    });
}

void StatusBarController::emitEvent(const std::string& nodeId, const std::string& event) {
    logger_.info("emitEvent: " + SecretNodes::loggableEvent(nodeId, event) +
                 " for node: " + nodeId + ", handler is " + (eventHandler_ ? "set" : "nil"));
    if (eventHandler_) eventHandler_(nodeId, event);
    logger_.info("emitEvent completed");
}

// --- Status item ---

void StatusBarController::updateStatusBar(const std::optional<StatusIcon>& icon,
                                          const std::optional<std::string>& title) {
    model_.symbol.reset();
    model_.viewWidth = 0;
    platform::StatusImage leading;
    if (!icon) {
        model_.image = StatusItemModel::Image::None;
    } else if (const auto* node = std::get_if<ViewNode>(&icon->form)) {
        model_.image = StatusItemModel::Image::View;
        leading = viewIconImage(*node);
        model_.viewWidth = leading.size.width();
    } else {
        model_.symbol = symbolLook(*icon);
        model_.image =
            model_.symbol ? StatusItemModel::Image::Symbol : StatusItemModel::Image::None;
        if (model_.symbol) leading = symbolImage(*model_.symbol);
    }
    model_.title = title.value_or("");
    model_.toolTip = model_.title;
    if (!desktop_.item) return;
    // The title stays out of the image: a tray that shows only a square icon
    // would squeeze it unreadable. It goes beside the image where the tray
    // can, and into the tooltip everywhere.
    const QString text = QString::fromStdString(model_.title);
    showImage(leading);
    desktop_.item->setTitle(text);
    desktop_.item->setToolTip(text);
}

void StatusBarController::showImage(const platform::StatusImage& image) {
    if (desktop_.item) desktop_.item->setImage(image);
}

platform::StatusImage StatusBarController::viewIconImage(const ViewNode& node) {
    auto onEvent = [this, weak = std::weak_ptr<int>(alive_)](const std::string& nodeId,
                                                             const std::string& event) {
        if (weak.lock()) emitEvent(nodeId, event);
    };
    const kit::View view = DynamicView(node, std::move(onEvent)).body();
    const QSizeF fitting =
        kit::LayoutEngine().sizeThatFits(view, kit::ProposedSize{std::nullopt, kStatusBarHeight});
    const double width =
        std::max(kViewIconMinWidth, clampedLength(fitting.width(), kViewIconMinWidth));
    platform::StatusImage image;
    image.size = QSizeF(width, kStatusBarHeight);
    image.paint = [view, size = image.size](QPainter& painter, const QRectF& bounds,
                                            const QColor& foreground) {
        kit::Environment environment;
        environment.foreground = kit::Color::rgb(foreground.redF(), foreground.greenF(),
                                                 foreground.blueF(), foreground.alphaF());
        const kit::PlacedView placed = kit::LayoutEngine(environment).layout(view, size);
        painter.save();
        painter.translate(bounds.topLeft());
        painter.scale(bounds.width() / size.width(), bounds.height() / size.height());
        kit::ViewPainter::paint(painter, placed);
        painter.restore();
    };
    return image;
}

// --- Popover ---

void StatusBarController::updateWindowSize(std::optional<double> width,
                                           std::optional<double> height) {
    if (!width && !height) return;
    if (width) model_.popoverWidth = clampedLength(*width, model_.popoverWidth);
    if (height) model_.popoverHeight = clampedLength(*height, model_.popoverHeight);
    if (desktop_.popover) {
        desktop_.popover->setContentSize(
            QSize(int(std::lround(model_.popoverWidth)), int(std::lround(model_.popoverHeight))));
    }
}

void StatusBarController::handleStatusBarClick() {
    togglePopover();
}

void StatusBarController::togglePopover() {
    if (!desktop_.popover) return;
    if (desktop_.popover->isOpen()) {
        desktop_.popover->close();  // the close reports "disappear"
        return;
    }
    const std::optional<QRect> geometry =
        desktop_.item ? desktop_.item->geometry() : std::optional<QRect>{};
    if (!desktop_.popover->open(geometry)) return;
    model_.popoverShown = true;
    emitEvent("_app", "appear");
}

void StatusBarController::popoverDidClose() {
    debugPrintTo(out_, "Popover closed");
    model_.popoverShown = false;
    emitEvent("_app", "disappear");
}

void StatusBarController::prewarmPopoverIfNeeded() {
    if (hasPrewarmed_) return;
    hasPrewarmed_ = true;
    QTimer::singleShot(kPrewarmDelayMs, [this, weak = std::weak_ptr<int>(alive_)] {
        if (weak.lock()) doPrewarm();
    });
}

void StatusBarController::doPrewarm() {
    if (!desktop_.popover) return;
    // A popover the user opened already is ready; it stays open.
    desktop_.popover->prewarm();
    debugPrintTo(out_, "Popover prewarmed");
}

void StatusBarController::renderPopover() {
    if (!popoverHost_) return;
    const BatchedLines lines;  // builders may print a line for every view
    popoverHost_->render(
        popoverRootView(*viewStore_, described_, onViewEvent_, storeAnimation_, animationValue_));
}

// --- Content ---

void StatusBarController::storeTree(std::optional<ViewNode> node) {
    // Every tree the driver sends tries the pictures that failed before.
    RemotePictures::shared().retryFailures();
    if (auto animation = animationOf(node)) {
        storeAnimation_ = *animation;
        ++animationValue_;
    }
    viewStore_->setNode(std::move(node));
}

void StatusBarController::updateContent(const RootNode& root) {
    debugPrintTo(out_, "StatusBarController.updateContent called, node:", view::nameOf(root.type));
    storeTree(root);
    debugPrintTo(out_, "ViewStore updated");
    prewarmPopoverIfNeeded();
}

void StatusBarController::applyPatches(const PatchList& patches) {
    debugPrintTo(out_, "applyPatches called with", patches.size(), "patches");
    if (!viewStore_->node()) {
        debugPrintTo(out_, "No current node to patch");
        return;
    }
    PatchedTree working(*viewStore_->node(), patches);
    {
        const BatchedLines lines;  // a line for every patch, written together
        const bool logged = logger_.wants(LogLevel::debug);
        std::string line;  // one buffer for every line of the message
        for (const auto& patch : patches) {
            if (logged) {
                line.assign("Applying patch: ").append(patch.op).append(" to: ").append(patch.id);
                line.append(" props: ").append(propsText(patch));
                logger_.debug(line);
            }
            working.apply(patch, out_);
        }
    }
    storeTree(working.take());
    debugPrintTo(out_, "Patches applied");
}

void StatusBarController::handleAction(const std::string& nodeId, const std::string& action,
                                       const ActionParams& params) {
    debugPrintTo(out_, "StatusBarController.handleAction - nodeId:", nodeId, "action:", action);
    ViewActionRegistry::shared().performAction(nodeId, action, params);
}

// --- Right-click menu ---

void StatusBarController::updateMenu(const MenuItems& items) {
    logger_.info("updateMenu called with " + std::to_string(items.size()) + " items");
    menuItems_ = items;
    logger_.info("buildMenu called, building " + std::to_string(menuItems_.size()) + " items");
    std::weak_ptr<int> weak = alive_;
    std::unique_ptr<QMenu> built =
        buildSubmenu(menuItems_, {.chosen =
                                      [this, weak](const QAction& action) {
                                          if (weak.lock()) menuItemClicked(action);
                                      },
                                  .rowTapped =
                                      [this, weak](const std::string& id) {
                                          if (weak.lock()) emitEvent(id, "menu:tap");
                                      }});
    if (desktop_.item) desktop_.item->setMenu(built.get());
    rightClickMenu_ = std::move(built);
    logger_.info("rightClickMenu built: " + std::to_string(rightClickMenu_->actions().size()) +
                 " items");
}

void StatusBarController::handleContextRequest(std::optional<QPoint> globalPosition) {
    // A click outside a transient popover closes it, whatever else it does.
    if (desktop_.popover && desktop_.popover->isOpen()) desktop_.popover->close();
    showRightClickMenu(globalPosition);
}

void StatusBarController::showRightClickMenu(std::optional<QPoint> globalPosition) {
    const long long builtCount =
        rightClickMenu_ ? static_cast<long long>(rightClickMenu_->actions().size()) : -1;
    logger_.info("showRightClickMenu called, menuItems: " + std::to_string(menuItems_.size()) +
                 ", rightClickMenu: " + std::to_string(builtCount));
    if (!rightClickMenu_ || menuItems_.empty()) {
        logger_.info("showRightClickMenu: guard failed - menu is nil or empty");
        return;
    }
    if (desktop_.item) desktop_.item->popUpMenu(*rightClickMenu_, globalPosition);
}

void StatusBarController::menuItemClicked(const QAction& action) {
    logger_.info("menuItemClicked called, title: " +
                 action.property(kMenuItemTitleProperty).toString().toStdString());
    const QVariant id = action.property(kMenuItemIdProperty);
    if (!id.isValid()) {
        logger_.info("menuItemClicked: no representedObject found");
        return;
    }
    const std::string nodeId = id.toString().toStdString();
    logger_.info("menuItemClicked emitting event for id: " + nodeId);
    emitEvent(nodeId, "menu:tap");
}

}  // namespace zuv::ui
