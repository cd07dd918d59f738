#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/desktop/Clipboard.h"

namespace zuv::platform {
namespace {

class QtClipboard : public Clipboard {
  public:
    [[nodiscard]] std::string text() const override {
        return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
    }

    void setText(const std::string& text) override {
        auto* data = new QMimeData;  // the clipboard takes ownership
        data->setText(QString::fromStdString(text));
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    }
};

}  // namespace

std::unique_ptr<Clipboard> makeQtClipboard() {
    return std::make_unique<QtClipboard>();
}

}  // namespace zuv::platform
