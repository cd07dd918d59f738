#include "ui/SettingsWindowController.h"

#include <algorithm>
#include <cmath>

#include "ui/StatusBarImages.h"
#include "ui/StatusBarSizes.h"
#include "ui/rendering/DynamicView.h"
#include "utils/DebugPrint.h"

#include "kit/host/ViewHost.h"
#include "kit/values/LiteralText.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

namespace zuv::ui {
namespace {

constexpr double kDefaultWidth = 450;
constexpr double kDefaultHeight = 350;
constexpr double kContentPadding = 16;
constexpr const char* kIdentifierProperty = "zuvSettingsTab";

QIcon tabIcon(const std::optional<std::string>& icon) {
    if (icon) {
        QIcon named = menuIcon(message::MenuIconConfig{*icon});
        if (!named.isNull()) return named;
    }
    return menuIcon(message::MenuIconConfig{std::string("gearshape")});
}

}  // namespace

// The window hides on close, as the only window of a tray application must
// not end it, and says so.
class SettingsWindowController::Window final : public QMainWindow {
  public:
    explicit Window(std::ostream& out) : out_(out) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        debugPrintTo(out_, "Settings window closed");
        QMainWindow::closeEvent(event);
    }

  private:
    std::ostream& out_;
};

SettingsWindowController::SettingsWindowController(std::ostream& out) : out_(out) {}

SettingsWindowController::~SettingsWindowController() {
    delete window_.data();
}

QToolBar* SettingsWindowController::toolbar() const {
    return window_ ? window_->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SettingsWindowController::render(const ZuvMessage::SettingsRenderPayload& payload) {
    currentPayload_ = payload;
    selectedTabIndex_ = 0;
    tabIdentifiers_.clear();
    tabsByIdentifier_.clear();
    for (std::size_t i = 0; i < payload.tabs.size(); ++i) {
        std::string identifier = "settingsTab." + std::to_string(i);
        tabsByIdentifier_.emplace(identifier, payload.tabs[i]);
        tabIdentifiers_.push_back(std::move(identifier));
    }
    if (!window_) createWindow(payload);
    if (payload.tabs.size() >= 2) setupToolbar();
    updateContent();
}

void SettingsWindowController::createWindow(const ZuvMessage::SettingsRenderPayload& payload) {
    auto* window = new Window(out_);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The main window's own context menu would offer to hide the toolbar.
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setWindowTitle(QString::fromStdString(payload.title.value_or("Settings")));
    const double width = clampedLength(payload.width.value_or(kDefaultWidth), kDefaultWidth);
    const double height = clampedLength(payload.height.value_or(kDefaultHeight), kDefaultHeight);
    // Not resizable: the window manager reads minimum = maximum.
    window->setFixedSize(int(std::lround(width)), int(std::lround(height)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window_ = window;
}

void SettingsWindowController::setupToolbar() {
    delete toolbar();
    auto* toolbar = new QToolBar("SettingsToolbar", window_);
    toolbar->setObjectName("SettingsToolbar");
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setEnabled(false);  // no customising
    auto* group = new QActionGroup(toolbar);
    group->setExclusive(true);
    for (const std::string& identifier : tabIdentifiers_) {
        const auto& tab = tabsByIdentifier_.at(identifier);
        auto* action = new QAction(tabIcon(tab.icon), kit::literalText(tab.title), toolbar);
        // A tool button shows the icon text, which Qt would otherwise derive
        // by dropping every "&" and "...".
        action->setIconText(action->text());
        action->setToolTip(QString::fromStdString(tab.title));
        toolbar->addAction(action);
        action->setCheckable(true);
        action->setProperty(kIdentifierProperty, QString::fromStdString(identifier));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, toolbar,
                         [this, weak = std::weak_ptr<int>(alive_), identifier] {
                             if (weak.lock()) toolbarItemTapped(identifier);
                         });
    }
    if (!tabIdentifiers_.empty()) group->actions().at(int(selectedTabIndex_))->setChecked(true);
    window_->addToolBar(Qt::TopToolBarArea, toolbar);
    if (currentPayload_ && !currentPayload_->tabs.empty()) {
        window_->setWindowTitle(
            QString::fromStdString(currentPayload_->tabs[selectedTabIndex_].title));
    }
}

void SettingsWindowController::toolbarItemTapped(const std::string& identifier) {
    const auto found = std::find(tabIdentifiers_.begin(), tabIdentifiers_.end(), identifier);
    if (found == tabIdentifiers_.end()) return;
    selectedTabIndex_ = std::size_t(found - tabIdentifiers_.begin());
    if (QToolBar* bar = toolbar()) {
        for (QAction* action : bar->actions()) {
            if (action->property(kIdentifierProperty).toString().toStdString() == identifier) {
                action->setChecked(true);
            }
        }
    }
    updateContent();
}

void SettingsWindowController::updateContent() {
    if (!currentPayload_ || currentPayload_->tabs.empty() || !window_) return;
    const std::size_t index = std::min(currentPayload_->tabs.size() - 1, selectedTabIndex_);
    const auto& tab = currentPayload_->tabs[index];
    if (tab.content) {
        auto onEvent = [this, weak = std::weak_ptr<int>(alive_)](const std::string& nodeId,
                                                                 const std::string& event) {
            if (weak.lock() && onEvent_) onEvent_(nodeId, event);
        };
        auto* host = new kit::ViewHost();
        host->render(DynamicView(*tab.content, std::move(onEvent)).body().padding(kContentPadding));
        window_->setCentralWidget(host);  // the old content goes, with its state
    }
    if (currentPayload_->tabs.size() >= 2) {
        window_->setWindowTitle(QString::fromStdString(tab.title));
    }
}

void SettingsWindowController::show() {
    // Bringing the window forward is all the activation this desktop has.
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SettingsWindowController::close() {
    if (window_) window_->close();
}

}  // namespace zuv::ui
