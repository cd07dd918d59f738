// A text editor keeps its text in a text edit the host places over its
// frame; a driver text that is new since the last render replaces it.

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

const TextFieldContent& fieldOf(const LiveNode& node) {
    return node.view.data().as<TextFieldContent>();
}

class TextArea final : public NativeWidget {
  public:
    explicit TextArea(LiveNode& node)
        : NativeWidget(node, new QTextEdit), lastDriverText_(fieldOf(node).text) {
        auto& edit = area();
        edit.setFrameStyle(0);
        edit.setAcceptRichText(false);
        edit.setPlainText(QString::fromStdString(node.valueAs<std::string>()));
        edit.moveCursor(QTextCursor::End);
        QObject::connect(&edit, &QTextEdit::textChanged, &edit, [this] {
            if (!settingText_) edited(area().toPlainText().toStdString());
        });
    }

    // A driver text that is new since the last render and differs from what
    // is shown replaces it, and is reported like an edit.
    void rendered(std::vector<std::function<void()>>& send) override {
        takeDriverText(send);
        const TextEditorLook& look = fieldOf(node_).editor;
        if (!look_ || *look_ != look) setLook(look);
    }

  protected:
    QRectF contentRect(const QRectF& frame) const override { return frame.adjusted(1, 1, -1, -1); }

  private:
    QTextEdit& area() const { return static_cast<QTextEdit&>(widget()); }

    void takeDriverText(std::vector<std::function<void()>>& send) {
        const std::string& offered = fieldOf(node_).text;
        if (offered == lastDriverText_) return;
        lastDriverText_ = offered;
        auto& current = node_.valueAs<std::string>();
        if (offered == current) return;
        current = offered;
        settingText_ = true;
        area().setPlainText(QString::fromStdString(offered));
        area().moveCursor(QTextCursor::End);
        settingText_ = false;
        if (look_) applyBlockLook(*look_);
        if (auto callback = fieldOf(node_).onChange) {
            send.push_back([callback, offered] { callback(offered); });
        }
    }

    void setLook(const TextEditorLook& look) {
        look_ = look;
        const Qt::ScrollBarPolicy bars =
            look.scrollDisabled ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        area().setVerticalScrollBarPolicy(bars);
        area().setHorizontalScrollBarPolicy(bars);
        // A disabled bar takes no wheel either.
        area().verticalScrollBar()->setEnabled(!look.scrollDisabled);
        area().horizontalScrollBar()->setEnabled(!look.scrollDisabled);
        applyBlockLook(look);
    }

    // Alignment and spacing belong to the blocks; new lines take them from
    // the line they are split from.
    void applyBlockLook(const TextEditorLook& look) {
        static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeading, Qt::AlignHCenter,
                                                        Qt::AlignTrailing};
        QTextBlockFormat format;
        format.setAlignment(kAlignments[static_cast<int>(look.alignment)]);
        format.setLineHeight(std::max(0.0, look.lineSpacing), QTextBlockFormat::LineDistanceHeight);
        settingText_ = true;
        QTextCursor all(area().document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(format);
        settingText_ = false;
    }

    void edited(const std::string& text) {
        auto& current = node_.valueAs<std::string>();
        if (text == current) return;
        current = text;
        report(fieldOf(node_).onChange, text);
    }

    // The driver's text of the last render.
    std::string lastDriverText_;
    bool settingText_ = false;
    std::optional<TextEditorLook> look_;
};

void seed(LiveNode& node) {
    node.value = fieldOf(node).text;
}

// The text edit shows the text and the placeholder.
void fold(LiveNode&, ShownEdit& edit) {
    edit.fold(&TextFieldContent::text, std::string());
    edit.fold(&TextFieldContent::placeholder, std::string());
}

std::unique_ptr<NativeWidget> area(LiveNode& node) {
    return std::make_unique<TextArea>(node);
}

}  // namespace

const KindHosting kTextEditor{.seed = seed, .fold = fold, .widget = area};

}  // namespace zuv::kit::kinds
