// Text and secure fields keep their text in a line edit the host places over
// the bezel it paints; secure ones keep their id marked secret while shown.

#include <QLineEdit>

#include "kit/host/HostServices.h"
#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

const TextFieldContent& fieldOf(const LiveNode& node) {
    return node.view.data().as<TextFieldContent>();
}

class LineField final : public NativeWidget {
  public:
    LineField(LiveNode& node, bool secure) : NativeWidget(node, new QLineEdit), secure_(secure) {
        auto& edit = line();
        edit.setFrame(false);
        edit.setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
        edit.setText(QString::fromStdString(node.valueAs<std::string>()));
        QObject::connect(&edit, &QLineEdit::textEdited, &edit,
                         [this](const QString& text) { edited(text.toStdString()); });
        QObject::connect(&edit, &QLineEdit::returnPressed, &edit,
                         [this] { report(fieldOf(node_).onSubmit, node_.valueAs<std::string>()); });
    }

    ~LineField() override {
        if (!markedId_.empty()) secretGone(markedId_);
    }

    void rendered(std::vector<std::function<void()>>&) override {
        line().setPlaceholderText(QString::fromStdString(fieldOf(node_).placeholder));
        if (secure_ && markedId_ != node_.identity) {
            if (!markedId_.empty()) secretGone(markedId_);
            markedId_ = node_.identity;
            if (!markedId_.empty()) secretShown(markedId_);
        }
    }

  protected:
    QRectF contentRect(const QRectF& frame) const override { return frame.adjusted(4, 0, -4, 0); }

  private:
    QLineEdit& line() const { return static_cast<QLineEdit&>(widget()); }

    void edited(const std::string& text) {
        auto& current = node_.valueAs<std::string>();
        if (text == current) return;
        current = text;
        report(fieldOf(node_).onChange, text);
    }

    static void secretShown(const std::string& id) {
        if (const auto& tell = hostServices().secretShown) tell(id);
    }
    static void secretGone(const std::string& id) {
        if (const auto& tell = hostServices().secretGone) tell(id);
    }

    bool secure_;
    std::string markedId_;
};

void seed(LiveNode& node) {
    node.value = fieldOf(node).text;
}

// The line edit shows the text and the placeholder.
void fold(LiveNode&, ShownEdit& edit) {
    edit.fold(&TextFieldContent::text, std::string());
    edit.fold(&TextFieldContent::placeholder, std::string());
}

std::unique_ptr<NativeWidget> plainField(LiveNode& node) {
    return std::make_unique<LineField>(node, false);
}

std::unique_ptr<NativeWidget> secureField(LiveNode& node) {
    return std::make_unique<LineField>(node, true);
}

}  // namespace

const KindHosting kTextField{.seed = seed, .fold = fold, .widget = plainField};
const KindHosting kSecureField{.seed = seed, .fold = fold, .widget = secureField};

}  // namespace zuv::kit::kinds
