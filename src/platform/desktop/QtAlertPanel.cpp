#include <QMessageBox>

#include "kit/values/LiteralText.h"
#include "platform/desktop/AlertPanel.h"

namespace zuv::platform {
namespace {

class QtAlertPanel : public AlertPanel {
  public:
    void runCritical(const AlertContent& content) override {
        QMessageBox box;
        box.setIcon(QMessageBox::Critical);
        // The title too, so window lists and tools can tell the alert apart.
        box.setWindowTitle(QString::fromStdString(content.messageText));
        box.setText(QString::fromStdString(content.messageText));
        box.setInformativeText(QString::fromStdString(content.informativeText));
        box.addButton(kit::literalText(content.buttonTitle), QMessageBox::AcceptRole);
        box.exec();
    }
};

}  // namespace

std::unique_ptr<AlertPanel> makeQtAlertPanel() {
    return std::make_unique<QtAlertPanel>();
}

}  // namespace zuv::platform
