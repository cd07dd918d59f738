// Lays out and paints a 1,000-node mixed tree into a 400×600 image, beside
// raw QPainter calls drawing the same primitives at the same places.

#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "RatioReporter.h"
#include "platform/views/Layout/LayoutEngine.h"
#include "platform/views/Paint/ViewPainter.h"
#include "platform/views/Views.h"

namespace {

using namespace zuv::platform::views;

const QImage& tile() {
    static const QImage picture = [] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        return image;
    }();
    return picture;
}

// 100 rows of text, rounded rectangle, gradient, image and padded text.
View mixedTree() {
    auto picture = std::make_shared<const QImage>(tile());
    GradientFill fill;
    fill.gradient = Gradient::evenly({Color::rgb(1, 0, 0), Color::rgb(0, 0, 1)});
    std::vector<View> rows;
    for (int i = 0; i < 100; ++i) {
        ImageContent image;
        image.picture = picture;
        rows.push_back(hstack({text("Row " + std::to_string(i)).frame(60, 12),
                               shape(Shape::roundedRectangle(3), Color::rgb(0.2, 0.6, 0.3)).frame(40, 10),
                               gradient(fill).frame(40, 10), zuv::platform::views::image(image),
                               text("value").padding(2)},
                              VerticalAlignment::Center, 4)
                           .withId(std::to_string(i)));
    }
    return vstack(rows, HorizontalAlignment::Leading, 0);
}

struct Scene {
    View tree = mixedTree();
    PlacedView placed = LayoutEngine().layout(tree, {400, 600});
    QImage target{400, 600, QImage::Format_ARGB32_Premultiplied};
};

Scene& scene() {
    static Scene shared;
    return shared;
}

void BM_LayoutAndPaint(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        const PlacedView placed = LayoutEngine().layout(s.tree, {400, 600});
        s.target.fill(Qt::white);
        QPainter painter(&s.target);
        ViewPainter::paint(painter, placed);
    }
}

void BM_Paint(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.target.fill(Qt::white);
        QPainter painter(&s.target);
        ViewPainter::paint(painter, s.placed);
    }
}

void BM_RawPainter(benchmark::State& state) {
    Scene& s = scene();
    std::vector<std::pair<ViewKind, QRectF>> primitives;
    std::function<void(const PlacedView&)> collect = [&](const PlacedView& placed) {
        if (!isWrapper(placed.kind()) && placed.children.empty()) {
            primitives.emplace_back(placed.kind(), placed.frame);
        }
        for (const auto& child : placed.children) collect(child);
    };
    collect(s.placed);
    for (auto _ : state) {
        s.target.fill(Qt::white);
        QPainter p(&s.target);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const auto& [kind, rect] : primitives) {
            switch (kind) {
                case ViewKind::Text: p.drawText(rect, "value"); break;
                case ViewKind::Shape:
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(50, 150, 80));
                    p.drawRoundedRect(rect, 3, 3);
                    break;
                case ViewKind::Gradient: {
                    QLinearGradient linear(rect.topLeft(), rect.bottomLeft());
                    linear.setColorAt(0, Qt::red);
                    linear.setColorAt(1, Qt::blue);
                    p.fillRect(rect, linear);
                    break;
                }
                case ViewKind::Image: p.drawImage(rect, tile()); break;
                default: break;
            }
        }
    }
}

BENCHMARK(BM_LayoutAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPainter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("RATIO paint.paint %.2f 3.0\n", reporter.ratio("BM_Paint", "BM_RawPainter"));
    std::printf("RATIO paint.layoutAndPaint %.2f 3.0\n",
                reporter.ratio("BM_LayoutAndPaint", "BM_RawPainter"));
    benchmark::Shutdown();
    return 0;
}
