// A text editor fills what it is offered, but no taller than its line limit
// lets it be. It keeps its text in a text edit the host places over its
// frame; a driver text that is new since the last render replaces it.

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/fonts/FontResolver.h"
#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/DescribeField.h"
#include "kit/layout/LayoutPass.h"
#include "kit/layout/PreparedText.h"
#include "kit/paint/ControlDrawing.h"

namespace zuv::kit::kinds {
namespace {

constexpr double kIdealSide = 10;
constexpr double kInsets = 8;  // the widget's frame and margins, top and bottom

std::optional<double> limitedHeight(const ViewData& view, const Environment& env) {
    const TextEditorLook& look = view.as<TextFieldContent>().editor;
    if (!look.lineLimit || *look.lineLimit < 1) return std::nullopt;
    const QFontMetricsF metrics(FontResolver::resolve(env.font), FontResolver::referenceDevice());
    const double line = metrics.lineSpacing() + std::max(0.0, look.lineSpacing);
    return line * *look.lineLimit + kInsets;
}

QSizeF measureTextEditor(LayoutPass&, const ViewData& view, ProposedSize proposal,
                         const LayoutScope& scope) {
    double height = proposal.height.value_or(kIdealSide);
    if (const auto limit = limitedHeight(view, *scope.environment)) {
        height = proposal.height ? std::min(height, *limit) : *limit;
    }
    return {proposal.width.value_or(kIdealSide), height};
}

void paintEditor(QPainter& painter, const PlacedView& placed) {
    const auto& field = placed.data().as<TextFieldContent>();
    if (!field.editor.backgroundHidden && !field.editor.plainStyle)
        drawBezel(painter, placed.frame, 0, kBezelFill, kBezelLine);
    TextContent content;
    content.runs.emplace_back();
    content.runs.back().text = field.text;
    const QRectF inner = placed.frame.adjusted(4, 4, -4, -4);
    painter.save();
    painter.setClipRect(placed.frame, Qt::IntersectClip);
    PreparedText::make(content, envOf(placed), inner.width(), inner.height())
        ->draw(painter, inner.topLeft());
    painter.restore();
}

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

const KindLayout kLayout{measureTextEditor, placeNothing};
const KindPainter kPainter{faded<paintEditor>};
const KindHosting kHosting{.seed = seed, .fold = fold, .widget = area};

}  // namespace

const KindParts kTextEditorKind{kLayout, kPainter, &hits::kSolid, &kHosting, describeField};

}  // namespace zuv::kit::kinds
