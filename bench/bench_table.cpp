// A 10,000-row, 5-column table through the live host: re-rendered with one
// cell changed, and scrolled by a page, each painted into an image; beside
// the raw layout and paint of the same visible cells as plain kit texts.
// Then the memory the host holds for a table of 1,000 and of 10,000 rows,
// which must follow the visible rows, not all rows.

#include <malloc.h>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "RenderFrames.h"
#include "app/core/MappingLines.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/decoding/FrameDecoder.h"
#include "ui/rendering/DynamicView.h"

#include "kit/Views.h"
#include "kit/host/ViewHost.h"
#include "kit/paint/ViewPainter.h"

#include <QApplication>
#include <QImage>

namespace {

using namespace zuv;

constexpr int kColumns = 5;
constexpr QSize kViewSize{400, 600};

std::string cellText(int row, int column, bool changed) {
    return "r" + std::to_string(row) + "c" + std::to_string(column) + (changed ? "*" : "");
}

// The table as a driver sends it, decoded by the real frame decoder; the
// cell at row 3, column 2 carries `changed`.
Shared<ViewNode> tableNode(int rows, bool changed) {
    wire::WireWriter out;
    beginRenderFrame(out);
    out.mapHeader(4);
    out.text("id");
    out.text("t");
    out.text("type");
    out.text("Table");
    out.text("props");
    out.mapHeader(3);
    out.text("numColumns");
    out.integer(kColumns);
    out.text("rowIds");
    out.arrayHeader(rows);
    for (int r = 0; r < rows; ++r) out.text("row" + std::to_string(r));
    out.text("tableColumns");
    out.arrayHeader(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        out.mapHeader(2);
        out.text("id");
        out.text("col" + std::to_string(c));
        out.text("title");
        out.text("Column " + std::to_string(c));
    }
    out.text("children");
    out.arrayHeader(static_cast<std::size_t>(rows) * kColumns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            out.mapHeader(3);
            out.text("id");
            out.text("cell" + std::to_string(r) + "_" + std::to_string(c));
            out.text("type");
            out.text("Text");
            out.text("props");
            out.mapHeader(1);
            out.text("content");
            out.text(cellText(r, c, changed && r == 3 && c == 2));
        }
    }
    std::ostringstream lines;
    MappingLines notes(lines);
    auto decoded = decodeFrame(out.take(), notes);
    const auto* message = std::get_if<ZuvMessage>(&decoded);
    const auto* payload = message ? message->as<ZuvMessage::RenderPayload>() : nullptr;
    if (!payload || !payload->root) {
        std::fprintf(stderr, "table frame refused\n");
        std::exit(2);
    }
    return Shared<ViewNode>(*payload->root);
}

kit::View tableView(const Shared<ViewNode>& node) {
    return ui::DynamicView(node, ui::EventCallback([](const std::string&, const std::string&) {}))
        .body();
}

// The visible rows (from `firstRow`) as plain kit texts in rows of five.
kit::View rawCells(int firstRow, int rows) {
    std::vector<kit::View> lines;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        std::vector<kit::View> cells;
        for (int c = 0; c < kColumns; ++c) cells.push_back(kit::text(cellText(r, c, false)));
        lines.push_back(
            kit::hstack(std::move(cells)).frame(kit::FixedFrame{std::nullopt, 28.0, {}}));
    }
    return kit::vstack(std::move(lines), kit::HorizontalAlignment::Leading, 0);
}

std::size_t heapBytes() {
    return mallinfo2().uordblks;
}

int countLiveNodes(const kit::LiveNode& node) {
    int count = 1;
    for (const auto& child : node.children) count += countLiveNodes(*child);
    for (const auto& slot : node.slotNodes) count += countLiveNodes(*slot);
    return count;
}

// What the host holds for a table of `rows` rows, beyond the decoded node.
void reportMemory(int rows, QImage& target) {
    const Shared<ViewNode> node = tableNode(rows, false);
    const std::size_t before = heapBytes();
    {
        kit::ViewHost host;
        host.resize(kViewSize);
        host.render(tableView(node));
        host.QWidget::render(&target);
        const std::size_t after = heapBytes();
        const kit::LiveNode* root = host.findNode("t");
        std::printf("table of %d rows: %d live nodes, %zu bytes held, %.1f bytes per row\n", rows,
                    root ? countLiveNodes(*root) : 0, after - before,
                    static_cast<double>(after - before) / rows);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    constexpr int kRows = 10000;
    const Shared<ViewNode> plain = tableNode(kRows, false);
    const Shared<ViewNode> changed = tableNode(kRows, true);
    QImage target(kViewSize, QImage::Format_ARGB32_Premultiplied);
    kit::ViewHost host;
    host.resize(kViewSize);
    host.render(tableView(plain));
    const int visibleRows = kViewSize.height() / 28 + 1;

    benchmark::RegisterBenchmark("BM_TableOneCellChanged", [&](benchmark::State& state) {
        bool flip = false;
        for (auto _ : state) {
            flip = !flip;
            host.render(tableView(flip ? changed : plain));
            host.QWidget::render(&target);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TableScrollPage", [&](benchmark::State& state) {
        bool down = false;
        const QPointF inside(200, 300);
        for (auto _ : state) {
            down = !down;
            host.scroll(inside, QPointF(0, down ? -kViewSize.height() : kViewSize.height()));
            host.QWidget::render(&target);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RawVisibleCells", [&](benchmark::State& state) {
        for (auto _ : state) {
            QImage image = kit::renderToImage(rawCells(0, visibleRows), QSizeF(kViewSize));
            benchmark::DoNotOptimize(image.bits());
        }
    })->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("RATIO table.rerender_one_cell %.2f 3.0\n",
                reporter.ratio("BM_TableOneCellChanged", "BM_RawVisibleCells"));
    std::printf("RATIO table.scroll_page %.2f 3.0\n",
                reporter.ratio("BM_TableScrollPage", "BM_RawVisibleCells"));
    reportMemory(1000, target);
    reportMemory(10000, target);
    benchmark::Shutdown();
    return 0;
}
