#pragma once

// Modal alerts. The interface keeps subsystem code away from the widget
// toolkit, and lets tests answer an alert without a screen.

#include <memory>
#include <string>

namespace zuv::platform {

struct AlertContent {
    std::string messageText;
    std::string informativeText;
    std::string buttonTitle;  // the one button
};

class AlertPanel {
  public:
    virtual ~AlertPanel() = default;

    // Shows a critical alert and returns when its button is pressed.
    virtual void runCritical(const AlertContent& content) = 0;
};

// The alert as a QMessageBox; needs the application object.
std::unique_ptr<AlertPanel> makeQtAlertPanel();

}  // namespace zuv::platform
