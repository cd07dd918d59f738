// View trees through the decoder beside bare msgpack-cxx on the same bytes, in
// one run: a nested "render" frame and the same tree as a shuffled
// "flatRender" list (decode + rebuild). The rebuild alone also runs at 1k, 10k
// and 100k nodes to show how it grows. Ends with the RATIO lines.

#include <benchmark/benchmark.h>
#include <mimalloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "DecodeTimings.h"
#include "RatioReporter.h"
#include "protocol/RawMessage.h"
#include "protocol/codec/Wire.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/decoding/FrameDecoder.h"

namespace {

using zuv::wire::WireWriter;

// A list row as a driver would send it: an icon, a title, a spacer and a
// detail text in a padded horizontal stack. Ids are paths ("0.12.3"), as the
// flat form needs them to be.
struct NodeSpec {
    std::string id;
    const char* type;
    std::string text;  // content for texts, symbol name for images
    std::vector<std::size_t> children;
};

std::vector<NodeSpec> listTree(std::size_t count) {
    std::vector<NodeSpec> nodes{{"0", "VStack", {}, {}}};
    for (std::size_t row = 0; nodes.size() < count; ++row) {
        const std::string prefix = "0." + std::to_string(row);
        const std::size_t rowIndex = nodes.size();
        nodes[0].children.push_back(rowIndex);
        nodes.push_back({prefix, "HStack", {}, {}});
        const NodeSpec parts[] = {{prefix + ".0", "Image", "star.fill", {}},
                                  {prefix + ".1", "Text", "Item " + std::to_string(row), {}},
                                  {prefix + ".2", "Spacer", {}, {}},
                                  {prefix + ".3", "Text", std::to_string(row % 60) + " min", {}}};
        for (const NodeSpec& part : parts) {
            if (nodes.size() == count) break;
            nodes[rowIndex].children.push_back(nodes.size());
            nodes.push_back(part);
        }
    }
    return nodes;
}

void writeProps(WireWriter& out, const NodeSpec& node) {
    const std::string_view type = node.type;
    if (type == "Text") {
        out.mapHeader(1);
        out.text("content");
        out.text(node.text);
    } else if (type == "Image") {
        out.mapHeader(1);
        out.text("systemName");
        out.text(node.text);
    } else if (type == "Spacer") {
        out.mapHeader(0);
    } else {
        out.mapHeader(2);
        out.text("spacing");
        out.float64(type == "VStack" ? 8 : 6);
        out.text("alignment");
        out.text(type == "VStack" ? "leading" : "center");
    }
}

void writeModifiers(WireWriter& out, const NodeSpec& node) {
    const std::string_view type = node.type;
    out.arrayHeader(1);
    out.mapHeader(2);
    out.text("type");
    if (type == "Text") {
        out.text("font");
        out.text("args");
        out.mapHeader(2);
        out.text("fontSize");
        out.float64(13);
        out.text("fontWeight");
        out.text("medium");
    } else if (type == "Image") {
        out.text("foregroundColor");
        out.text("args");
        out.mapHeader(1);
        out.text("color");
        out.text("#FFAA00");
    } else {
        out.text("padding");
        out.text("args");
        out.mapHeader(1);
        out.text("value");
        out.float64(4);
    }
}

bool hasModifiers(const NodeSpec& node) {
    return std::string_view(node.type) != "Spacer";
}

// A node map up to its children, which the caller writes under
// `childrenKey` when the node has any.
void writeNodeHead(WireWriter& out, const NodeSpec& node, std::string_view childrenKey) {
    out.mapHeader(3 + hasModifiers(node) + !node.children.empty());
    out.text("id");
    out.text(node.id);
    out.text("type");
    out.text(node.type);
    out.text("props");
    writeProps(out, node);
    if (hasModifiers(node)) {
        out.text("modifiers");
        writeModifiers(out, node);
    }
    if (!node.children.empty()) out.text(childrenKey);
}

void writeNested(WireWriter& out, const std::vector<NodeSpec>& nodes, std::size_t index) {
    const NodeSpec& node = nodes[index];
    writeNodeHead(out, node, "children");
    if (!node.children.empty()) {
        out.arrayHeader(node.children.size());
        for (const std::size_t child : node.children) writeNested(out, nodes, child);
    }
}

void writeEnvelopeHead(WireWriter& out, std::string_view type, std::size_t payloadFields) {
    out.mapHeader(2);
    out.text("type");
    out.text(type);
    out.text("payload");
    out.mapHeader(payloadFields);
}

std::string renderFrame(std::size_t count) {
    const std::vector<NodeSpec> nodes = listTree(count);
    WireWriter out;
    writeEnvelopeHead(out, "render", 1);
    out.text("root");
    writeNested(out, nodes, 0);
    return out.take();
}

// The same nodes in shuffled order, each naming its children by id.
std::string flatRenderFrame(std::size_t count) {
    const std::vector<NodeSpec> nodes = listTree(count);
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    WireWriter out;
    writeEnvelopeHead(out, "flatRender", 2);
    out.text("rootId");
    out.text("0");
    out.text("nodes");
    out.arrayHeader(nodes.size());
    for (const std::size_t index : order) {
        const NodeSpec& node = nodes[index];
        writeNodeHead(out, node, "childIds");
        if (!node.children.empty()) {
            out.arrayHeader(node.children.size());
            for (const std::size_t child : node.children) out.text(nodes[child].id);
        }
    }
    return out.take();
}

constexpr std::size_t kTreeSize = 10'000;
const std::string kRender = renderFrame(kTreeSize);
const std::string kFlat = flatRenderFrame(kTreeSize);

void BM_DecodeRender(benchmark::State& state) {
    decodeAndMap(state, kRender);
}
void BM_BareUnpackRender(benchmark::State& state) {
    bareUnpack(state, kRender);
}
void BM_DecodeFlatRender(benchmark::State& state) {
    decodeAndMap(state, kFlat);
}
void BM_BareUnpackFlatRender(benchmark::State& state) {
    bareUnpack(state, kFlat);
}

BENCHMARK(BM_DecodeRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareUnpackRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFlatRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareUnpackFlatRender)->Unit(benchmark::kMillisecond);

const std::size_t kGrowthSizes[] = {1'000, 10'000, 100'000};

std::vector<zuv::FlatViewNode> flatNodes(std::size_t count) {
    return *zuv::wire::readBody<zuv::RawMessage>(flatRenderFrame(count)).payload->nodes;
}

// The rebuild alone, on nodes read once; each run gets a fresh copy of them,
// outside the timing.
void registerGrowth() {
    for (const std::size_t count : kGrowthSizes) {
        benchmark::RegisterBenchmark(("BM_FlatRebuild_" + std::to_string(count)).c_str(),
                                     [nodes = flatNodes(count)](benchmark::State& state) {
                                         for (auto _ : state) {
                                             state.PauseTiming();
                                             std::vector<zuv::FlatViewNode> copy = nodes;
                                             state.ResumeTiming();
                                             auto root =
                                                 zuv::ViewNode::fromFlatNodes(std::move(copy), "0");
                                             benchmark::DoNotOptimize(root);
                                             state.PauseTiming();
                                             root.reset();
                                             state.ResumeTiming();
                                         }
                                     })
            ->Unit(benchmark::kMillisecond);
    }
}

// Time at 100k over time at 10k, divided by the n log n growth between them:
// at most 1 when the rebuild grows as n log n or better. The 1k run is shown
// but left out: it fits in the caches, so it would measure the memory
// hierarchy rather than the algorithm.
double growthOverNLogN(const RatioReporter& reporter) {
    const double small = double(kGrowthSizes[1]), large = double(kGrowthSizes[2]);
    const double measured = reporter.ratio("BM_FlatRebuild_" + std::to_string(kGrowthSizes[2]),
                                           "BM_FlatRebuild_" + std::to_string(kGrowthSizes[1]));
    return measured / (large * std::log(large) / (small * std::log(small)));
}

bool verifyInputs() {
    for (const std::string* body : {&kRender, &kFlat}) {
        const auto result = zuv::decodeFrame(*body, discardLines());
        if (const auto* error = std::get_if<zuv::FrameError>(&result)) {
            std::fprintf(stderr, "benchmark frame refused: %s\n", error->text.c_str());
            return false;
        }
        const auto* message = std::get_if<zuv::ZuvMessage>(&result);
        const auto* render =
            message == nullptr ? nullptr : message->as<zuv::ZuvMessage::RenderPayload>();
        if (render == nullptr || !render->root ||
            render->root->children->size() != (kTreeSize - 1 + 4) / 5) {
            std::fprintf(stderr, "benchmark frame did not decode into the whole tree\n");
            return false;
        }
    }
    return true;
}

// Heap bytes a decoded render tree holds, per node: what the view code keeps
// before anything is drawn. The decode allocates from a heap of its own,
// whose blocks still in use are then summed.
double bytesPerDecodedNode() {
    mi_heap_t* heap = mi_heap_new();
    mi_heap_t* previous = mi_heap_set_default(heap);
    const auto kept = zuv::decodeFrame(kRender, discardLines());
    mi_heap_set_default(previous);
    std::size_t bytes = 0;
    mi_heap_visit_blocks(
        heap, true,
        [](const mi_heap_t*, const mi_heap_area_t*, void* block, std::size_t size, void* sum) {
            if (block != nullptr) *static_cast<std::size_t*>(sum) += size;
            return true;
        },
        &bytes);
    benchmark::DoNotOptimize(kept);
    return double(bytes) / double(kTreeSize);
}

}  // namespace

int main(int argc, char** argv) {
    if (!verifyInputs()) return 1;
    std::printf("frames: render %zu bytes, flatRender %zu bytes, %zu nodes each\n", kRender.size(),
                kFlat.size(), kTreeSize);
    registerGrowth();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("RATIO tree.render %.2f 3.0\n",
                reporter.ratio("BM_DecodeRender", "BM_BareUnpackRender"));
    std::printf("RATIO tree.flat_render %.2f 4.0\n",
                reporter.ratio("BM_DecodeFlatRender", "BM_BareUnpackFlatRender"));
    std::printf("RATIO tree.flat_growth_over_nlogn %.2f 1.0\n", growthOverNLogN(reporter));
    std::printf("RATIO tree.bytes_per_node %.0f 300\n", bytesPerDecodedNode());
    benchmark::Shutdown();
    return 0;
}
