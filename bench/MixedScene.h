#pragma once

// The scene the paint benchmarks share: a 1,000-node mixed tree laid out into
// a 400×600 image, and the baseline that draws the same primitives at the same
// places with raw QPainter calls.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "kit/Views.h"
#include "kit/layout/LayoutEngine.h"

namespace zuv::bench {

inline constexpr QSize kSceneSize{400, 600};

inline const QImage& tile() {
    static const QImage picture = [] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        return image;
    }();
    return picture;
}

// A text field seeded "value", in a fixed 120×18 frame.
inline kit::View numberedField(int number) {
    kit::TextFieldContent field;
    field.placeholder = "Field " + std::to_string(number);
    field.text = "value";
    return kit::textField(std::move(field)).frame(120, 18);
}

// 100 rows of text, rounded rectangle, gradient, image and padded text. The
// first `textFields` even rows (at most 50) end in a text field instead of the
// padded text, which keeps the node count.
inline kit::View mixedTree(int textFields = 0) {
    using namespace kit;
    auto picture = std::make_shared<const QImage>(tile());
    GradientFill fill;
    fill.gradient = Gradient::evenly({Color::rgb(1, 0, 0), Color::rgb(0, 0, 1)});
    std::vector<View> rows;
    for (int i = 0; i < 100; ++i) {
        ImageContent image;
        image.picture = picture;
        const bool hasField = i % 2 == 0 && i / 2 < textFields;
        View last = hasField ? numberedField(i / 2) : text("value").padding(2);
        rows.push_back(
            hstack({text("Row " + std::to_string(i)).frame(60, 12),
                    shape(Shape::roundedRectangle(3), Color::rgb(0.2, 0.6, 0.3)).frame(40, 10),
                    gradient(fill).frame(40, 10), kit::image(image), std::move(last)},
                   VerticalAlignment::Center, 4)
                .withId(std::to_string(i)));
    }
    return vstack(rows, HorizontalAlignment::Leading, 0);
}

// The plain mixed tree, laid out once, with its leaves kept for `paintRaw`.
struct MixedScene {
    kit::View tree = mixedTree();
    kit::PlacedView placed = kit::LayoutEngine().layout(tree, QSizeF(kSceneSize));
    QImage target{kSceneSize, QImage::Format_ARGB32_Premultiplied};

    MixedScene() { collect(placed); }

    // The baseline: every leaf drawn straight into `target`.
    void paintRaw() {
        target.fill(Qt::white);
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const auto& [kind, rect] : leaves_) {
            switch (kind) {
                case kit::ViewKind::Text:
                    p.drawText(rect, "value");
                    break;
                case kit::ViewKind::Shape:
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(50, 150, 80));
                    p.drawRoundedRect(rect, 3, 3);
                    break;
                case kit::ViewKind::Gradient: {
                    QLinearGradient linear(rect.topLeft(), rect.bottomLeft());
                    linear.setColorAt(0, Qt::red);
                    linear.setColorAt(1, Qt::blue);
                    p.fillRect(rect, linear);
                    break;
                }
                case kit::ViewKind::Image:
                    p.drawImage(rect, tile());
                    break;
                default:
                    break;
            }
        }
    }

  private:
    void collect(const kit::PlacedView& at) {
        if (!kit::isWrapper(at.kind()) && at.children.empty()) {
            leaves_.emplace_back(at.kind(), at.frame);
        }
        for (const auto& child : at.children) collect(child);
    }

    std::vector<std::pair<kit::ViewKind, QRectF>> leaves_;
};

}  // namespace zuv::bench
