// Render frames from their bytes to pixels: decode, description, the live
// host (reconcile, layout, paint) and the grabbed image.
// (a) A 4,000-node list of rows (symbols, texts, stacks, shapes, modifiers),
//     first shown and re-rendered unchanged, beside raw QPainter calls
//     drawing the same primitives at the same places.
// (b) A "List" of 4,000 rows in 320×480, from the frame's bytes to its first
//     painted frame, an update that changes every label, and the resident
//     memory while it shows.
// (c) A "LazyVGrid" of 4,000 cells (the list's rows) in a scroll view, from
//     the frame's bytes to its first painted frame.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "RatioReporter.h"
#include "RenderFrames.h"
#include "ShownFrames.h"
#include "kit/host/ViewHost.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/decoding/FrameDecoder.h"
#include "ui/rendering/DynamicView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace zuv::kit;
using zuv::wire::WireWriter;

// A node as the driver sends it; values are texts or numbers.
using Value = std::variant<std::string, double>;
using Fields = std::vector<std::pair<std::string, Value>>;

struct Modifier {
    std::string type;
    Fields args;
};

struct Node {
    std::string id;
    std::string type;
    Fields props;
    std::vector<Modifier> modifiers;
    std::vector<Node> children;
};

void writeFields(WireWriter& out, const Fields& fields) {
    out.mapHeader(fields.size());
    for (const auto& [key, value] : fields) {
        out.text(key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            out.text(*text);
        } else {
            out.float64(std::get<double>(value));
        }
    }
}

void writeNode(WireWriter& out, const Node& node) {
    out.mapHeader(3 + !node.modifiers.empty() + !node.children.empty());
    out.text("id");
    out.text(node.id);
    out.text("type");
    out.text(node.type);
    out.text("props");
    writeFields(out, node.props);
    if (!node.modifiers.empty()) {
        out.text("modifiers");
        out.arrayHeader(node.modifiers.size());
        for (const Modifier& modifier : node.modifiers) {
            out.mapHeader(2);
            out.text("type");
            out.text(modifier.type);
            out.text("args");
            writeFields(out, modifier.args);
        }
    }
    if (!node.children.empty()) {
        out.text("children");
        out.arrayHeader(node.children.size());
        for (const Node& child : node.children) writeNode(out, child);
    }
}

std::string renderFrame(const Node& root) {
    WireWriter out;
    beginRenderFrame(out);
    writeNode(out, root);
    return out.take();
}

Modifier frame(double width, double height) {
    return {"frame", {{"width", width}, {"height", height}}};
}

// Eight nodes a row: symbol, title, a stack of subtitle and detail, spacer
// and a rounded badge, in a padded horizontal stack.
Node mixedRow(int i) {
    const std::string id = std::to_string(i);
    Node symbol{id + ".s",
                "Image",
                {{"systemName", std::string("star.fill")}},
                {{"foregroundColor", {{"color", std::string("#FFAA00")}}}, frame(16, 16)},
                {}};
    Node title{id + ".t",
               "Text",
               {{"content", "Item " + id}},
               {{"font", {{"fontSize", 13.0}, {"fontWeight", std::string("medium")}}}},
               {}};
    Node subtitle{id + ".u", "Text", {{"content", "Subtitle " + id}}, {}, {}};
    Node detail{id + ".d",
                "Text",
                {{"content", std::to_string(i % 60) + " min"}},
                {{"foregroundColor", {{"color", std::string("#808080")}}}},
                {}};
    Node texts{id + ".v",
               "VStack",
               {{"spacing", 2.0}, {"alignment", std::string("leading")}},
               {},
               {std::move(subtitle), std::move(detail)}};
    Node spacer{id + ".p", "Spacer", {}, {}, {}};
    Node badge{id + ".b",
               "Rectangle",
               {{"cornerRadius", 3.0}},
               {{"fill", {{"color", std::string("#33AA55")}}}, frame(12, 12)},
               {}};
    return {id,
            "HStack",
            {{"spacing", 6.0}},
            {{"padding", {{"value", 4.0}}}},
            {std::move(symbol), std::move(title), std::move(texts), std::move(spacer),
             std::move(badge)}};
}

constexpr int kMixedRows = 500;  // × 8 nodes = 4,000
constexpr QSize kMixedSize{400, 600};

std::string mixedFrame() {
    Node root{"root", "VStack", {{"spacing", 0.0}}, {}, {}};
    for (int i = 0; i < kMixedRows; ++i) root.children.push_back(mixedRow(i));
    return renderFrame(root);
}

constexpr int kListRows = 4000;
constexpr QSize kListSize{320, 480};

// A coloured square, the label, and a grey detail pushed to the right.
Node listRow(int i, const std::string& label) {
    const std::string id = std::to_string(i);
    const char* colors[] = {"#E53935", "#43A047", "#1E88E5", "#FDD835"};
    Node square{id + ".c",
                "Rectangle",
                {},
                {{"fill", {{"color", std::string(colors[i % 4])}}}, frame(16, 16)},
                {}};
    Node title{id + ".l", "Text", {{"content", label}}, {}, {}};
    Node spacer{id + ".p", "Spacer", {}, {}, {}};
    Node detail{id + ".d",
                "Text",
                {{"content", "detail " + id}},
                {{"foregroundColor", {{"color", std::string("#8E8E93")}}}},
                {}};
    return {id,
            "HStack",
            {{"spacing", 8.0}},
            {},
            {std::move(square), std::move(title), std::move(spacer), std::move(detail)}};
}

// `suffix` tells the generations of labels apart.
std::string listFrame(const std::string& suffix) {
    Node list{"list", "List", {}, {}, {}};
    for (int i = 0; i < kListRows; ++i) {
        list.children.push_back(listRow(i, "Row " + std::to_string(i) + suffix));
    }
    return renderFrame(list);
}

constexpr int kGridCells = 4000;

std::string gridFrame() {
    Node grid{"grid", "LazyVGrid", {}, {}, {}};
    for (int i = 0; i < kGridCells; ++i) {
        grid.children.push_back(listRow(i, "Cell " + std::to_string(i)));
    }
    return renderFrame(Node{"scroll", "ScrollView", {}, {}, {std::move(grid)}});
}

// First frames of `bytes` on new screens of `size`, shown as a window or
// not. A first frame ends with its pixels: taking the screen down is not
// part of it.
auto firstFrames(const std::string& bytes, QSize size, bool shown) {
    return [&bytes, size, shown](benchmark::State& state) {
        for (auto _ : state) {
            auto screen = std::make_unique<Screen>();
            screen->host.resize(size);
            if (shown) screen->host.show();
            benchmark::DoNotOptimize(show(*screen, bytes));
            state.PauseTiming();
            screen.reset();
            state.ResumeTiming();
        }
    };
}

// The baseline: the leaves the host laid out, drawn straight into an image.
class RawScene {
  public:
    explicit RawScene(const PlacedView& root) : target_(kMixedSize, QImage::Format_ARGB32) {
        symbol_ = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
        symbol_.fill(QColor(255, 170, 0));
        collect(root);
    }

    void paint() {
        target_.fill(Qt::white);
        QPainter p(&target_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const Leaf& leaf : leaves_) {
            switch (leaf.kind) {
                case ViewKind::Text:
                    p.setPen(Qt::black);
                    p.drawText(leaf.frame, QString::fromStdString(leaf.text));
                    break;
                case ViewKind::Shape:
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(51, 170, 85));
                    p.drawRoundedRect(leaf.frame, 3, 3);
                    break;
                case ViewKind::Image:
                    p.drawImage(leaf.frame, symbol_);
                    break;
                default:
                    break;
            }
        }
    }

    std::size_t leafCount() const { return leaves_.size(); }

  private:
    struct Leaf {
        ViewKind kind;
        QRectF frame;
        std::string text;
    };

    void collect(const PlacedView& at) {
        if (!isWrapper(at.kind()) && at.children.empty()) {
            std::string text;
            if (at.kind() == ViewKind::Text) {
                for (const TextRun& run : at.data().as<TextContent>().runs) text += run.text;
            }
            leaves_.push_back({at.kind(), at.frame, std::move(text)});
        }
        for (const PlacedView& child : at.children) collect(child);
    }

    QImage target_;
    QImage symbol_;
    std::vector<Leaf> leaves_;
};

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Every benchmark here reports in milliseconds.
double milliseconds(const RatioReporter& reporter, const std::string& name) {
    return reporter.perIteration(name);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // The runtime writes a debug line per text build to its stdout; here it
    // goes to /dev/null, the table and RATIO lines to the console.
    std::ofstream discard("/dev/null");
    std::ostream console(std::cout.rdbuf());
    std::cout.rdbuf(discard.rdbuf());
    RatioReporter reporter;
    reporter.SetOutputStream(&console);
    reporter.SetErrorStream(&console);

    // The list first, so its memory is measured before the other scenes grow the heap.
    const std::string listBytes = listFrame("");
    const std::string updatedListBytes[] = {listFrame(" (updated)"), listBytes};
    Screen list;
    list.host.resize(kListSize);
    list.host.show();
    show(list, listBytes);
    const double listMegabytes = residentMegabytes();

    const std::string mixedBytes = mixedFrame();
    Screen mixed;
    mixed.host.resize(kMixedSize);
    show(mixed, mixedBytes);
    RawScene raw(mixed.host.placedRoot());
    console << "mixed frame: " << mixedBytes.size() << " bytes, " << raw.leafCount()
            << " leaves laid out\n";

    benchmark::RegisterBenchmark("BM_MixedFirstFrame", firstFrames(mixedBytes, kMixedSize, false))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MixedRerender", [&](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(show(mixed, mixedBytes));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MixedRawPainter", [&](benchmark::State& state) {
        for (auto _ : state) raw.paint();
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ListFirstFrame", firstFrames(listBytes, kListSize, true))
        ->Unit(benchmark::kMillisecond);
    const std::string gridBytes = gridFrame();
    benchmark::RegisterBenchmark("BM_LazyGridFirstFrame", firstFrames(gridBytes, kListSize, true))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ListUpdate", [&](benchmark::State& state) {
        int generation = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(show(list, updatedListBytes[generation]));
            generation ^= 1;
        }
    })->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.rdbuf(console.rdbuf());

    const double cold = milliseconds(reporter, "BM_MixedFirstFrame");
    const double again = milliseconds(reporter, "BM_MixedRerender");
    const double rawPaint = milliseconds(reporter, "BM_MixedRawPainter");
    std::printf("render.mixed4000: first frame %.2f ms, re-render %.2f ms, raw paint %.2f ms\n",
                cold, again, rawPaint);
    std::printf("render.lazygrid4000: first frame %.2f ms\n",
                milliseconds(reporter, "BM_LazyGridFirstFrame"));
    std::printf("RATIO render.mixed4000.full %.2f 4.0\n",
                reporter.ratio("BM_MixedFirstFrame", "BM_MixedRawPainter"));
    std::printf("RATIO render.mixed4000.rerender %.2f 3.0\n",
                reporter.ratio("BM_MixedRerender", "BM_MixedRawPainter"));
    std::printf("RATIO render.list4000.cold %.2f 25\n",
                milliseconds(reporter, "BM_ListFirstFrame"));
    std::printf("RATIO render.list4000.update %.2f 8\n", milliseconds(reporter, "BM_ListUpdate"));
    std::printf("RATIO render.list4000.rssMB %.1f 60\n", listMegabytes);
    benchmark::Shutdown();
    return 0;
}
