// 10,000 canvas commands painted through the canvas, beside raw QPainter
// drawing the same primitives; and a 100,000-point line chart from its data
// record to pixels, beside parsing the same JSON and drawing the polyline raw.

#include <cstdio>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "QtBenchMain.h"
#include "protocol/ViewNode.h"
#include "ui/rendering/natives/canvas/CanvasSurface.h"
#include "ui/rendering/natives/chart/ChartModel.h"
#include "ui/rendering/natives/chart/ChartPainter.h"
#include "ui/rendering/natives/chart/ChartTable.h"

#include "kit/Environment.h"

#include <QImage>
#include <QPainter>

namespace {

using zuv::view::DrawCommand;

constexpr int kCommands = 10'000;
constexpr int kPoints = 100'000;
const QSize kCanvas(400, 400);
const QSize kChart(800, 400);

// Rectangles, discs with outlines, lines and four-point paths in turn.
struct CanvasScene {
    std::vector<DrawCommand> commands;
    QImage target{kCanvas, QImage::Format_ARGB32_Premultiplied};

    CanvasScene() {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> at(0, 380), size(4, 20);
        const std::vector<std::string> colors{"#ff3b30", "#34c759", "#007aff", "#ff9500"};
        for (int i = 0; i < kCommands; ++i) {
            DrawCommand c;
            const std::string& color = colors[std::size_t(i) % colors.size()];
            switch (i % 4) {
                case 0:
                    c.type = "rect";
                    c.x = at(random), c.y = at(random), c.width = size(random),
                    c.height = size(random);
                    c.fill = zuv::view::FillValue{color};
                    break;
                case 1:
                    c.type = "circle";
                    c.cx = at(random), c.cy = at(random), c.radius = size(random) / 2;
                    c.fill = zuv::view::FillValue{color};
                    c.stroke = "#000000";
                    break;
                case 2:
                    c.type = "line";
                    c.x1 = at(random), c.y1 = at(random), c.x2 = at(random), c.y2 = at(random);
                    c.stroke = color;
                    c.strokeWidth = 2;
                    break;
                default: {
                    c.type = "path";
                    const double x = at(random), y = at(random);
                    c.points = {{x, y}, {x + 10, y + 4}, {x + 4, y + 12}, {x + 14, y + 16}};
                    c.stroke = color;
                    c.strokeWidth = 1.5;
                }
            }
            commands.push_back(std::move(c));
        }
    }

    static QColor hex(const std::string& text) { return QColor(QString::fromStdString(text)); }

    void paintRaw() {
        target.fill(Qt::white);
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        for (const DrawCommand& c : commands) {
            const auto* fill = c.fill ? std::get_if<std::string>(&c.fill->form) : nullptr;
            if (c.type == "rect") {
                p.fillRect(QRectF(*c.x, *c.y, *c.width, *c.height), hex(*fill));
            } else if (c.type == "circle") {
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(hex(*fill));
                p.drawEllipse(QPointF(*c.cx, *c.cy), *c.radius, *c.radius);
            } else if (c.type == "line") {
                p.setPen(QPen(hex(*c.stroke), *c.strokeWidth, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(QPointF(*c.x1, *c.y1), QPointF(*c.x2, *c.y2));
            } else {
                std::vector<QPointF> points;
                for (const auto& point : *c.points) points.emplace_back(point[0], point[1]);
                p.setPen(QPen(hex(*c.stroke), *c.strokeWidth, Qt::SolidLine, Qt::FlatCap,
                              Qt::SvgMiterJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(points.data(), int(points.size()));
            }
        }
    }

    void paintCanvas() {
        target.fill(Qt::white);
        QPainter p(&target);
        zuv::ui::canvas::paintCanvas(p, QRectF(QPointF(), kCanvas), std::nullopt, commands);
    }
};

// A random walk over 100,000 labelled rows.
struct ChartScene {
    zuv::ViewNode node;
    QImage target{kChart, QImage::Format_ARGB32_Premultiplied};
    zuv::kit::Environment env;

    ChartScene() {
        std::mt19937 random(11);
        std::normal_distribution<double> step(0, 1);
        nlohmann::json labels = nlohmann::json::array(), values = nlohmann::json::array();
        double value = 0;
        for (int i = 0; i < kPoints; ++i) {
            labels.push_back("t" + std::to_string(i));
            values.push_back(value += step(random));
        }
        const nlohmann::json columns = {{"t", labels}, {"v", values}};
        zuv::view::Props props;
        props.set<zuv::view::Props::Key::chartData>(zuv::view::ChartData{columns.dump(), kPoints});
        node.type = zuv::view::ViewType::chart;
        node.props = std::move(props);
        zuv::view::Props mark;
        zuv::view::PlottableField x, y;
        x.field = "t";
        y.field = "v";
        mark.set<zuv::view::Props::Key::x>(x);
        mark.set<zuv::view::Props::Key::y>(y);
        zuv::ViewNode line;
        line.id = "line";
        line.type = zuv::view::ViewType::lineMark;
        line.props = std::move(mark);
        node.children = zuv::ViewNode::NodeList{line};
    }

    void paintChart() {
        using namespace zuv::ui::chart;
        const ColumnTable table = ColumnTable::parse(node.props->chartData()->columnsJson);
        const ChartModel model = resolveChart(node, table);
        target.fill(Qt::white);
        QPainter p(&target);
        zuv::ui::chart::paintChart(p, QRectF(QPointF(), kChart), model, env);
    }

    // The same JSON read by hand and its values drawn as one polyline.
    void paintRaw() {
        const nlohmann::json columns = nlohmann::json::parse(node.props->chartData()->columnsJson);
        const auto& values = columns["v"];
        double low = 0, high = 0;
        std::vector<QPointF> points;
        points.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double v = values[i].get<double>();
            low = std::min(low, v), high = std::max(high, v);
            points.emplace_back(double(i), v);
        }
        const double sx = kChart.width() / double(points.size()),
                     sy = kChart.height() / (high - low);
        for (QPointF& point : points) point = {point.x() * sx, (high - point.y()) * sy};
        target.fill(Qt::white);
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 122, 255), 2, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
        p.drawPolyline(points.data(), int(points.size()));
    }
};

CanvasScene& canvasScene() {
    static CanvasScene shared;
    return shared;
}

ChartScene& chartScene() {
    static ChartScene shared;
    return shared;
}

void BM_Canvas(benchmark::State& state) {
    for (auto _ : state) canvasScene().paintCanvas();
}

void BM_RawCanvas(benchmark::State& state) {
    for (auto _ : state) canvasScene().paintRaw();
}

void BM_Chart(benchmark::State& state) {
    for (auto _ : state) chartScene().paintChart();
}

void BM_RawChart(benchmark::State& state) {
    for (auto _ : state) chartScene().paintRaw();
}

BENCHMARK(BM_Canvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("RATIO canvas.commands %.2f 2.0\n",
                    reporter.ratio("BM_Canvas", "BM_RawCanvas"));
        std::printf("RATIO canvas.lineChart %.2f 3.0\n", reporter.ratio("BM_Chart", "BM_RawChart"));
    });
}
