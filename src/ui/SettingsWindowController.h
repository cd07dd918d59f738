#pragma once

// The settings window: one titled window, created by the first render and
// kept for the life of the process, with one exclusive toolbar item per tab
// when there are two or more tabs, showing the selected tab's view tree.
// Closing hides it; only "settingsOpen" shows it. Main thread only.

#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/SettingsWindowHost.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QToolBar;

namespace zuv::ui {

class SettingsWindowController final : public SettingsWindowHost {
  public:
    explicit SettingsWindowController(std::ostream& out = std::cout);
    ~SettingsWindowController() override;

    void setOnEvent(EventSender handler) override { onEvent_ = std::move(handler); }
    void render(const ZuvMessage::SettingsRenderPayload& payload) override;
    void show() override;
    void close() override;

    // Test hooks: the window (null before the first render), its toolbar
    // (null while it has none), and a tap on the toolbar item of an identifier.
    QMainWindow* window() const { return window_; }
    QToolBar* toolbar() const;
    void toolbarItemTapped(const std::string& identifier);
    std::size_t selectedTabIndex() const { return selectedTabIndex_; }

  private:
    class Window;
    void createWindow(const ZuvMessage::SettingsRenderPayload& payload);
    void setupToolbar();
    void updateContent();

    std::ostream& out_;
    const std::shared_ptr<int> alive_ = std::make_shared<int>();
    QPointer<QMainWindow> window_;
    std::optional<ZuvMessage::SettingsRenderPayload> currentPayload_;
    std::size_t selectedTabIndex_ = 0;
    EventSender onEvent_;
    std::vector<std::string> tabIdentifiers_;
    std::map<std::string, message::SettingsTabPayload> tabsByIdentifier_;
};

}  // namespace zuv::ui
