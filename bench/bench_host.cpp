// Re-renders an unchanged 1,000-node tree with 50 text fields through the
// live host (description, reconcile, layout, paint into an image) beside the
// raw paint of the plain mixed tree, then checks that 1,000 more re-renders
// leave the live nodes, the native widgets and the memory where they were.

#include <unistd.h>
#include <cstdio>
#include <fstream>

#include <QApplication>
#include <QImage>

#include "MixedScene.h"
#include "RatioReporter.h"
#include "kit/host/ViewHost.h"

namespace {

using namespace zuv::kit;
using zuv::bench::kSceneSize;
using zuv::bench::MixedScene;

constexpr int kTextFields = 50;
constexpr int kWarmUps = 100;
constexpr int kRerenders = 1000;

// One frame as the runtime makes it: a fresh (equal) description, handed to
// the host, painted with its native widgets into `target`.
void rerender(ViewHost& host, QImage& target) {
    host.render(zuv::bench::mixedTree(kTextFields).withId("root"));
    host.QWidget::render(&target);
}

int countLiveNodes(const LiveNode& node) {
    int count = 1;
    for (const auto& child : node.children) count += countLiveNodes(*child);
    for (const auto& slot : node.slotNodes) count += countLiveNodes(*slot);
    return count;
}

struct LiveCounts {
    int nodes = 0;
    qsizetype widgets = 0;
};

LiveCounts liveCounts(const ViewHost& host) {
    const LiveNode* root = host.findNode("root");
    return {root ? countLiveNodes(*root) : 0, host.findChildren<QWidget*>().size()};
}

long residentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Re-renders `count` times, letting deferred deletions and posted events run.
void rerenderMany(ViewHost& host, QImage& target, int count) {
    for (int i = 0; i < count; ++i) {
        rerender(host, target);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Prints the counts and the RATIO line; false when live objects grew.
bool checkNoGrowth(ViewHost& host, QImage& target) {
    rerenderMany(host, target, kWarmUps);
    const LiveCounts before = liveCounts(host);
    const long rssBefore = residentKilobytes();
    rerenderMany(host, target, kRerenders);
    const LiveCounts after = liveCounts(host);
    const long rssAfter = residentKilobytes();
    std::printf(
        "live nodes %d -> %d, native widgets %lld -> %lld, RSS %ld kB -> %ld kB over %d "
        "re-renders\n",
        before.nodes, after.nodes, static_cast<long long>(before.widgets),
        static_cast<long long>(after.widgets), rssBefore, rssAfter, kRerenders);
    std::printf("RATIO host.memory_growth %.3f 1.05\n",
                static_cast<double>(rssAfter) / static_cast<double>(rssBefore));
    return after.nodes <= before.nodes && after.widgets <= before.widgets;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    ViewHost host;
    host.resize(kSceneSize);
    QImage target(kSceneSize, QImage::Format_ARGB32_Premultiplied);
    MixedScene raw;
    benchmark::RegisterBenchmark("BM_HostRerender", [&](benchmark::State& state) {
        for (auto _ : state) rerender(host, target);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RawPainter", [&](benchmark::State& state) {
        for (auto _ : state) raw.paintRaw();
    })->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("RATIO host.rerender %.2f 5.0\n",
                reporter.ratio("BM_HostRerender", "BM_RawPainter"));
    const bool steady = checkNoGrowth(host, target);
    benchmark::Shutdown();
    return steady ? 0 : 1;
}
