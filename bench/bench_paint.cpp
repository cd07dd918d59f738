// Lays out and paints a 1,000-node mixed tree into a 400×600 image, beside
// raw QPainter calls drawing the same primitives at the same places.

#include <cstdio>

#include <QPainter>

#include "MixedScene.h"
#include "QtBenchMain.h"
#include "kit/layout/LayoutEngine.h"
#include "kit/paint/ViewPainter.h"

namespace {

using namespace zuv::kit;
using zuv::bench::MixedScene;

MixedScene& scene() {
    static MixedScene shared;
    return shared;
}

void BM_LayoutAndPaint(benchmark::State& state) {
    MixedScene& s = scene();
    for (auto _ : state) {
        const PlacedView placed = LayoutEngine().layout(s.tree, QSizeF(zuv::bench::kSceneSize));
        s.target.fill(Qt::white);
        QPainter painter(&s.target);
        ViewPainter::paint(painter, placed);
    }
}

void BM_Paint(benchmark::State& state) {
    MixedScene& s = scene();
    for (auto _ : state) {
        s.target.fill(Qt::white);
        QPainter painter(&s.target);
        ViewPainter::paint(painter, s.placed);
    }
}

void BM_RawPainter(benchmark::State& state) {
    MixedScene& s = scene();
    for (auto _ : state) s.paintRaw();
}

BENCHMARK(BM_LayoutAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPainter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("RATIO paint.paint %.2f 3.0\n", reporter.ratio("BM_Paint", "BM_RawPainter"));
        std::printf("RATIO paint.layoutAndPaint %.2f 3.0\n",
                    reporter.ratio("BM_LayoutAndPaint", "BM_RawPainter"));
    });
}
