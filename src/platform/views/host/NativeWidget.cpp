#include "platform/views/host/NativeWidget.h"

#include <QLineEdit>
#include <QPalette>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/views/fonts/FontResolver.h"
#include "utils/SecretNodes.h"

namespace zuv::platform::views {
namespace {

const TextFieldContent& fieldOf(const LiveNode& node) {
    return node.view.data().as<TextFieldContent>();
}

// Reports through the callback the node holds now; the copy outlives a
// re-render that replaces the node's description while the event runs.
void reportThrough(LiveNode& node, const std::function<void(const std::string&)>& callback,
                   const std::string& text) {
    if (!callback) return;
    node.host.report([callback, text] { callback(text); });
}

// Fields draw only their text; the bezel under them is painted by the host.
void makeSeeThrough(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    widget.setPalette(palette);
    widget.setAutoFillBackground(false);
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
        QObject::connect(&edit, &QLineEdit::returnPressed, &edit, [this] {
            reportThrough(node_, fieldOf(node_).onSubmit, node_.valueAs<std::string>());
        });
    }

    ~LineField() override {
        if (!markedId_.empty()) SecretNodes::unmark(markedId_);
    }

    void rendered(std::vector<std::function<void()>>&) override {
        line().setPlaceholderText(QString::fromStdString(fieldOf(node_).placeholder));
        if (secure_ && markedId_ != node_.identity) {
            if (!markedId_.empty()) SecretNodes::unmark(markedId_);
            markedId_ = node_.identity;
            if (!markedId_.empty()) SecretNodes::mark(markedId_);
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
        reportThrough(node_, fieldOf(node_).onChange, text);
    }

    bool secure_;
    std::string markedId_;
};

class TextArea final : public NativeWidget {
  public:
    explicit TextArea(LiveNode& node) : NativeWidget(node, new QTextEdit) {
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
        if (offered == node_.lastSeedText) return;
        node_.lastSeedText = offered;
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
        reportThrough(node_, fieldOf(node_).onChange, text);
    }

    bool settingText_ = false;
    std::optional<TextEditorLook> look_;
};

// Fonts are described in points laid out at 72 dpi; widgets size in pixels.
QFont widgetFont(const Environment& env) {
    QFont font = FontResolver::resolve(env.font);
    const double points = font.pointSizeF();
    if (points > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    return font;
}

}  // namespace

std::unique_ptr<NativeWidget> NativeWidget::create(LiveNode& node) {
    switch (node.kind) {
        case ViewKind::TextField:
            return std::make_unique<LineField>(node, false);
        case ViewKind::SecureField:
            return std::make_unique<LineField>(node, true);
        case ViewKind::TextEditor:
            return std::make_unique<TextArea>(node);
        default:
            return nullptr;
    }
}

NativeWidget::NativeWidget(LiveNode& node, QWidget* widget, bool seeThrough)
    : node_(node), widget_(widget) {
    widget_->setParent(&node.host.surface());
    if (seeThrough) makeSeeThrough(*widget_);
    widget_->hide();
}

NativeWidget::~NativeWidget() {
    QObject::disconnect(widget_, nullptr, nullptr, nullptr);
    widget_->hide();
    node_.host.retire(widget_);
}

void NativeWidget::place(const PlacedView* placed, const QRectF& rect, const QRectF& visible) {
    if (!placed) {
        widget_->hide();
        return;
    }
    if (!environment_ || *environment_ != *placed->environment) {
        environment_ = placed->environment;
        widget_->setFont(widgetFont(*environment_));
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Text, environment_->resolve(environment_->foregroundColor()));
        widget_->setPalette(palette);
        // Disabled widgets take no input, so they cannot report.
        widget_->setEnabled(!environment_->disabled);
    }
    const QRect area = contentRect(rect).toAlignedRect();
    const QRect shown = area.intersected(visible.toAlignedRect());
    if (shown.isEmpty()) {
        widget_->hide();
        return;
    }
    widget_->setGeometry(area);
    if (shown == area) {
        widget_->clearMask();
    } else {
        widget_->setMask(QRegion(shown.translated(-area.topLeft())));
    }
    widget_->show();
}

}  // namespace zuv::platform::views
