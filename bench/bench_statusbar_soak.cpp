// A driver soaks the status-bar host through the real dispatch and socket:
// 100 renders of a 500-node tree, then 1,000 patches per second for the
// given number of seconds (default 30; 60 for the full soak), while the
// user clicks the status item every 100 ms and types into the popover every
// 50 ms. Every event the driver receives must be one the user caused, in
// the order caused; resident memory and live widgets must stay flat.
//
//   bench_statusbar_soak [seconds]
//
// Ends with RATIO lines, lower is better:
//   statusbar.events_lost_or_reordered   events missing or out of order, 0 wanted   target 0
//   statusbar.patch_rate_shortfall       1,000 per second over the rate reached     target 1.05
//   statusbar.rss_growth                 resident memory at the end over after settling target 1.05
//   statusbar.live_widgets_growth        live widgets at the end over after settling target 1.05

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/StatusBarRuntime.h"
#include "ui/UiTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

using namespace zuv::testing;
using Clock = std::chrono::steady_clock;
using json = nlohmann::json;

constexpr int kRenders = 100;
constexpr int kTreeNodes = 500;
constexpr int kPatchesPerSecond = 1000;
constexpr int kPatchesPerMessage = 10;
constexpr int kClickEveryMs = 100;
constexpr int kTypeEveryMs = 50;
constexpr int kMinSettleMs = 2000;
constexpr int kSampleEveryMs = 5000;
constexpr int kForgetEveryMs = 500;

std::string body(const json& message) {
    zuv::wire::WireWriter out;
    zuv::ui::testing::writeJson(out, message);
    return out.take();
}

// A VStack of rows (an HStack of two texts each) with a text field on top;
// `render` changes the texts so every render is a new tree.
json tree(int render) {
    json rows = json::array();
    rows.push_back({{"id", "field"}, {"type", "TextField"}, {"props", {{"text", ""}}}});
    const int rowCount = (kTreeNodes - 2) / 3;
    for (int i = 0; i < rowCount; ++i) {
        const std::string id = "row" + std::to_string(i);
        rows.push_back(
            {{"id", id},
             {"type", "HStack"},
             {"children",
              json::array({{{"id", id + ".a"},
                            {"type", "Text"},
                            {"props", {{"text", "row " + std::to_string(i)}}}},
                           {{"id", id + ".b"},
                            {"type", "Text"},
                            {"props", {{"text", "render " + std::to_string(render)}}}}})}});
    }
    return {{"id", "root"}, {"type", "VStack"}, {"children", rows}};
}

// Ten patches that leave the tree's size as it was: texts change, a row
// comes and goes again.
json patchMessage(int message) {
    json patches = json::array();
    for (int i = 0; i < kPatchesPerMessage - 2; ++i) {
        const int row = (message * kPatchesPerMessage + i) % ((kTreeNodes - 2) / 3);
        patches.push_back({{"op", "props"},
                           {"id", "row" + std::to_string(row) + ".b"},
                           {"props", {{"text", "patch " + std::to_string(message)}}}});
    }
    patches.push_back({{"op", "insert"},
                       {"id", "root.1"},
                       {"node", {{"id", "extra"}, {"type", "Text"}, {"props", {{"text", "x"}}}}}});
    patches.push_back({{"op", "remove"}, {"id", "extra"}});
    return {{"type", "patch"}, {"payload", {{"patches", patches}}}};
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the driver received, in order, from its reading thread.
class Received {
  public:
    void add(std::string event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    std::vector<std::string> events() const {
        const std::lock_guard lock(mutex_);
        return events_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

// Events expected but not received in their place, plus received ones not expected.
std::size_t mismatches(const std::vector<std::string>& expected,
                       const std::vector<std::string>& received) {
    std::size_t same = 0;
    while (same < expected.size() && same < received.size() && expected[same] == received[same]) {
        ++same;
    }
    return (expected.size() - same) + (received.size() - same);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    ensureWidgetsApplication();
    StatusBarRuntime runtime;
    if (!runtime.connected()) {
        std::fprintf(stderr, "the runtime did not take the driver\n");
        return 1;
    }
    DriverClient& driver = runtime.driver();

    Received received;
    std::atomic<bool> reading = true;
    std::thread reader([&] {
        while (reading) {
            if (const auto frame = driver.readFrame(std::chrono::milliseconds(100))) {
                received.add(StatusBarRuntime::eventText(*frame));
            }
        }
    });

    // Renders first; the pre-warm's one "disappear" follows the first of them.
    std::vector<std::string> expected{"_app disappear"};
    std::atomic<int> patchMessages = 0;
    std::atomic<bool> patching = false;
    std::thread sender([&] {
        for (int i = 0; i < kRenders; ++i) {
            driver.sendFrame(body({{"type", "render"}, {"payload", {{"root", tree(i)}}}}));
        }
        while (!patching) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto start = Clock::now();
        const auto interval =
            std::chrono::microseconds(1'000'000 * kPatchesPerMessage / kPatchesPerSecond);
        for (int m = 0; Clock::now() - start < std::chrono::seconds(seconds); ++m) {
            std::this_thread::sleep_until(start + interval * m);
            driver.sendFrame(body(patchMessage(m)));
            ++patchMessages;
        }
        // Handled after every patch message before it: the end of the soak.
        driver.sendFrame(body({{"type", "settingsOpen"}}));
        patching = false;
    });

    if (!runtime.spinUntilPrinted("\"ViewStore updated\"", kRenders) ||
        !runtime.spinUntilPrinted("\"Popover prewarmed\"")) {
        std::fprintf(stderr, "the renders did not all arrive\n");
        return 1;
    }
    auto& statusBar = runtime.statusBar();
    QElapsedTimer clock;
    clock.start();
    patching = true;
    // Caches fill during the first third (text layouts are kept up to a
    // bound); growth is measured after that.
    const qint64 settleMs = std::max<qint64>(kMinSettleMs, seconds * 1000 / 3);
    double settledMiB = 0;
    std::string samples;
    qint64 nextSample = 0;
    qint64 nextForget = kForgetEveryMs;
    qsizetype settledWidgets = 0;
    qint64 nextClick = kClickEveryMs, nextKey = kTypeEveryMs;
    int typed = 0;
    while (patching) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.elapsed();
        if (now >= nextClick) {
            expected.push_back(statusBar.model().popoverShown ? "_app disappear" : "_app appear");
            statusBar.handleStatusBarClick();
            nextClick += kClickEveryMs;
        }
        if (now >= nextKey) {
            // A digit, then its deletion: the field's text stays short.
            const bool erase = typed % 2 == 1;
            if (erase) {
                statusBar.popoverHost()->key("field", Qt::Key_Backspace);
                expected.push_back("field change:");
            } else {
                const int digit = (typed / 2) % 10;
                statusBar.popoverHost()->key("field", Qt::Key_0 + digit, QString::number(digit));
                expected.push_back("field change:" + std::to_string(digit));
            }
            ++typed;
            nextKey += kTypeEveryMs;
        }
        if (settledMiB == 0 && now >= settleMs) {
            settledMiB = residentMiB();
            settledWidgets = QApplication::allWidgets().size();
        }
        if (now >= nextForget) {
            // The runtime's diagnostics pile up in the capture, not in the runtime.
            runtime.output().clear();
            nextForget += kForgetEveryMs;
        }
        if (now >= nextSample) {
            samples += " " + std::to_string(int(residentMiB() * 10) / 10.0).substr(0, 4);
            nextSample += kSampleEveryMs;
        }
    }
    sender.join();
    runtime.spinUntilPrinted("\"Settings open\"");
    const double endMiB = residentMiB();
    const qsizetype endWidgets = QApplication::allWidgets().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    reading = false;
    reader.join();

    std::printf("RSS every %d s (MiB):%s\n", kSampleEveryMs / 1000, samples.c_str());
    const double rate = double(patchMessages * kPatchesPerMessage) / seconds;
    std::printf(
        "renders %d, patch messages %d (%.0f patches/s), events %zu, RSS %.1f -> %.1f MiB, "
        "widgets %lld -> %lld\n",
        kRenders, patchMessages.load(), rate, received.events().size(), settledMiB, endMiB,
        static_cast<long long>(settledWidgets), static_cast<long long>(endWidgets));
    std::printf("RATIO statusbar.events_lost_or_reordered %zu 0\n",
                mismatches(expected, received.events()));
    std::printf("RATIO statusbar.patch_rate_shortfall %.3f 1.05\n", kPatchesPerSecond / rate);
    std::printf("RATIO statusbar.rss_growth %.3f 1.05\n", endMiB / settledMiB);
    std::printf("RATIO statusbar.live_widgets_growth %.3f 1.05\n",
                double(endWidgets) / double(settledWidgets));
    return 0;
}
