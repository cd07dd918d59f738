// Text and secure fields take the width offered and keep their text in a line
// edit the host places over the bezel they paint; secure ones paint bullets
// and keep their id marked secret while shown.

#include <QLineEdit>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/HostServices.h"
#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/DescribeField.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/ControlDrawing.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureField(LayoutPass&, const ViewData&, ProposedSize proposal, const LayoutScope& scope) {
    return {proposal.width.value_or(kDefaultControlWidth), fieldHeight(*scope.environment)};
}

void paintField(QPainter& painter, const PlacedView& placed) {
    const auto& field = placed.data().as<TextFieldContent>();
    const Environment& env = envOf(placed);
    const TextFieldStyle style = env.controls.textField;
    if (style != TextFieldStyle::Plain) {
        drawBezel(painter, placed.frame, style == TextFieldStyle::RoundedBorder ? 5 : 0, kBezelFill,
                  kBezelLine);
    }
    const QRectF inner = placed.frame.adjusted(6, 0, -6, 0);
    if (field.text.empty()) {
        drawLine(painter, field.placeholder, env, inner, kLeading, Color::secondary());
    } else if (placed.kind() == ViewKind::SecureField) {
        // One bullet per character, not per byte.
        const auto characters = QString::fromStdString(field.text).size();
        drawLine(painter, QString(characters, QChar(0x2022)).toStdString(), env, inner, kLeading);
    } else {
        drawLine(painter, field.text, env, inner, kLeading);
    }
}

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

const KindLayout kLayout{measureField, placeNothing};
const KindPainter kPainter{faded<paintField>};
const KindHosting kPlainHosting{.seed = seed, .fold = fold, .widget = plainField};
const KindHosting kSecureHosting{.seed = seed, .fold = fold, .widget = secureField};

}  // namespace

std::string describeField(const ViewData& view) {
    const auto& field = view.as<TextFieldContent>();
    const TextEditorLook& look = field.editor;
    static constexpr const char* kAlignments[] = {"leading", "center", "trailing"};
    Fields fields;
    fields.addQuoted("placeholder", field.placeholder).addQuoted("text", field.text);
    if (look.lineSpacing != 0) fields.add("lineSpacing", look.lineSpacing);
    if (look.alignment != TextLineAlignment::Leading)
        fields.add("alignment", kAlignments[static_cast<int>(look.alignment)]);
    if (look.lineLimit) fields.add("lineLimit", static_cast<double>(*look.lineLimit));
    return fields.flag("scrollDisabled", look.scrollDisabled)
        .flag("backgroundHidden", look.backgroundHidden)
        .flag("plainStyle", look.plainStyle)
        .text();
}

const KindParts kTextFieldKind{kLayout, kPainter, &hits::kControl, &kPlainHosting, describeField};
const KindParts kSecureFieldKind{kLayout, kPainter, &hits::kControl, &kSecureHosting,
                                 describeField};

}  // namespace zuv::kit::kinds
