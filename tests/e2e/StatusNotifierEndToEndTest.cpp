// The runtime binary as a StatusNotifierItem: a watcher stand-in on a private
// session bus, a driver rendering status-bar blocks over the socket, and the
// item's properties and signals read as a host reads them.
// ZUV_SCREENSHOT_DIR=<folder> keeps the exported 64 px icons.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "RuntimeFixture.h"
#include "support/PrivateBus.h"
#include "support/RunProgram.h"
#include "support/WatcherStandIn.h"
#include "ui/UiTestSupport.h"

#include <QColor>
#include <QImage>

namespace zuv::testing {
namespace {

using namespace std::chrono_literals;

// What a host reads of the item: its texts by property name, its pixmaps by side.
struct ItemState {
    std::map<std::string, std::string> texts;
    std::map<int, QImage> pixmaps;
};

constexpr const char* kReadItem = R"PY(
import sys, dbus
item = dbus.SessionBus().get_object(sys.argv[1], '/StatusNotifierItem')
props = dbus.Interface(item, dbus.PROPERTIES_IFACE)
get = lambda name: props.Get('org.kde.StatusNotifierItem', name)
for name in ('Title', 'XAyatanaLabel', 'XAyatanaLabelGuide', 'Status', 'Category'):
    print(name, repr(str(get(name))))
print('ToolTip', repr(str(get('ToolTip')[2])))
print('ItemIsMenu', bool(get('ItemIsMenu')))
for w, h, data in get('IconPixmap'):
    print('pixmap', int(w), int(h), bytes(data).hex())
)PY";

// ARGB32 in network order, as the bus carries it.
QImage imageOf(int width, int height, const std::string& hex) {
    QImage image(width, height, QImage::Format_ARGB32);
    if (hex.size() != std::size_t(width) * height * 8) return {};
    for (int i = 0; i < width * height; ++i) {
        const auto argb = std::uint32_t(std::stoul(hex.substr(std::size_t(i) * 8, 8), nullptr, 16));
        image.setPixel(i % width, i / width, argb);
    }
    return image;
}

int visiblePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).alpha() > 0;
    }
    return count;
}

class StatusNotifierEndToEndTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/dbus-daemon")) GTEST_SKIP() << "no dbus-daemon";
        if (!pythonHasModule("dbus") || !pythonHasModule("gi")) {
            GTEST_SKIP() << "python3-dbus or python3-gi is missing";
        }
        bus_ = std::make_unique<PrivateBus>();
        ASSERT_TRUE(bus_->isRunning());
        watcher_ = std::make_unique<WatcherStandIn>(bus_->folder(), bus_->address());
        ASSERT_TRUE(watcher_->waitUntilWatching()) << (*watcher_)->errors();
        startListening({{"DBUS_SESSION_BUS_ADDRESS", bus_->address()}});
        driver_ = connectDriver();
        ASSERT_TRUE((*watcher_)->waitForOutput("registered ", 20s)) << runtime->output();
        const std::string out = (*watcher_)->output();
        const auto name = out.find("registered ") + 11;
        item_ = out.substr(name, out.find(' ', name) - name);
    }

    // A render with this status-bar block; returns once the host has heard
    // `signal` one time more than before.
    void render(const nlohmann::json& statusBar, const std::string& signal) {
        const auto before = (*watcher_)->outputCount(signal + "\n");
        driver_->sendFrame(ui::testing::jsonFrameBody(
            {{"type", "render"}, {"payload", {{"statusBar", statusBar}}}}));
        ASSERT_TRUE((*watcher_)->waitForOutputCount(signal + "\n", before + 1, 20s))
            << signal << "\n"
            << (*watcher_)->output() << runtime->output();
    }

    ItemState read() {
        const auto result = runProgram({"env", "DBUS_SESSION_BUS_ADDRESS=" + bus_->address(),
                                        pythonPath(), "-c", kReadItem, item_});
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        ItemState state;
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name;
            words >> name;
            if (name == "pixmap") {
                int width = 0, height = 0;
                std::string hex;
                words >> width >> height >> hex;
                state.pixmaps[height] = imageOf(width, height, hex);
            } else {
                state.texts[name] = line.substr(name.size() + 1);
            }
        }
        return state;
    }

    void keep(const QImage& image, const std::string& name) {
        ASSERT_TRUE(image.save(QString::fromStdString((scratch.path() / name).string())));
        if (const char* folder = std::getenv("ZUV_SCREENSHOT_DIR")) {
            image.save(QString::fromStdString((std::filesystem::path(folder) / name).string()));
        }
    }

    std::unique_ptr<PrivateBus> bus_;
    std::unique_ptr<WatcherStandIn> watcher_;
    std::unique_ptr<DriverClient> driver_;
    std::string item_;
};

TEST_F(StatusNotifierEndToEndTest, TheTitleIsTheLabelTitleAndToolTipAndNeverPartOfTheIcon) {
    render({{"icon", "star"}, {"title", "Mail"}}, "signal XAyatanaNewLabel 'Mail' 'Mail'");
    const ItemState titled = read();
    for (const char* name : {"Title", "XAyatanaLabel", "XAyatanaLabelGuide", "ToolTip"}) {
        EXPECT_EQ(titled.texts.at(name), "'Mail'") << name;
    }
    EXPECT_EQ(titled.texts.at("ItemIsMenu"), "False");
    EXPECT_EQ(titled.texts.at("Status"), "'Active'");
    EXPECT_EQ(titled.texts.at("Category"), "'ApplicationStatus'");
    for (const int side : {16, 22, 44, 64}) {
        ASSERT_TRUE(titled.pixmaps.count(side)) << side;
        EXPECT_EQ(titled.pixmaps.at(side).size(), QSize(side, side));
        EXPECT_GT(visiblePixels(titled.pixmaps.at(side)), side * side / 10) << side;
    }
    keep(titled.pixmaps.at(64), "sni-star-titled.png");

    // The title goes and comes back: the label follows, the icon stays as it is.
    const auto icons = (*watcher_)->outputCount("signal NewIcon\n");
    render({{"icon", "star"}}, "signal XAyatanaNewLabel '' ''");
    const ItemState untitled = read();
    EXPECT_EQ(untitled.texts.at("Title"), "''");
    EXPECT_EQ(untitled.texts.at("ToolTip"), "''");
    EXPECT_EQ(untitled.pixmaps.size(), titled.pixmaps.size());
    for (const auto& [side, image] : titled.pixmaps) {
        EXPECT_EQ(untitled.pixmaps.at(side), image) << side << " px";
    }
    render({{"icon", "star"}, {"title", "Inbox 3"}}, "signal XAyatanaNewLabel 'Inbox 3' 'Inbox 3'");
    EXPECT_EQ(read().texts.at("XAyatanaLabel"), "'Inbox 3'");
    EXPECT_EQ((*watcher_)->outputCount("signal NewTitle\n"), 3u);
    EXPECT_EQ((*watcher_)->outputCount("signal NewToolTip\n"), 3u);
    EXPECT_EQ((*watcher_)->outputCount("signal NewIcon\n"), icons) << "a title is not an icon";
}

TEST_F(StatusNotifierEndToEndTest, SymbolWeightsDrawThinnerAndHeavierStrokes) {
    std::map<std::string, QImage> drawn;
    for (const char* weight : {"ultralight", "regular", "black"}) {
        render({{"icon", {{"name", "star"}, {"weight", weight}}}}, "signal NewIcon");
        drawn[weight] = read().pixmaps.at(64);
        keep(drawn[weight], std::string("sni-star-") + weight + ".png");
    }
    EXPECT_NE(drawn["ultralight"], drawn["black"]);
    EXPECT_LT(visiblePixels(drawn["ultralight"]), visiblePixels(drawn["regular"]));
    EXPECT_LT(visiblePixels(drawn["regular"]), visiblePixels(drawn["black"]));
}

// An enclosed symbol's two layers: the mark at the centre, the enclosure
// above it.
TEST_F(StatusNotifierEndToEndTest, PaletteAndHierarchicalColoursReachTheIcon) {
    const QColor red(255, 59, 48);
    const QColor green(0, 255, 0);
    const struct {
        const char* mode;
        const char* color;
        QColor mark;
        QColor enclosure;
    } cases[] = {
        {"palette", "red", red, QColor(255, 59, 48, 128)},
        {"hierarchical", "#00ff00", green, QColor(0, 255, 0, 77)},
    };
    for (const auto& c : cases) {
        render({{"icon",
                 {{"name", "xmark.circle.fill"}, {"renderingMode", c.mode}, {"color", c.color}}}},
               "signal NewIcon");
        const QImage icon = read().pixmaps.at(64);
        keep(icon, std::string("sni-xmark-") + c.mode + ".png");
        EXPECT_EQ(icon.pixelColor(32, 32), c.mark) << c.mode;
        // Stored unpremultiplied: a step off in a channel.
        const QColor enclosure = icon.pixelColor(32, 14);
        EXPECT_NEAR(enclosure.red(), c.enclosure.red(), 2) << c.mode;
        EXPECT_NEAR(enclosure.green(), c.enclosure.green(), 2) << c.mode;
        EXPECT_NEAR(enclosure.blue(), c.enclosure.blue(), 2) << c.mode;
        EXPECT_NEAR(enclosure.alpha(), c.enclosure.alpha(), 2) << c.mode;
    }
}

TEST_F(StatusNotifierEndToEndTest, ACanvasInAViewIconPaintsItsCommands) {
    render({{"icon",
             {{"view",
               {{"id", "badge"},
                {"type", "Canvas"},
                {"props",
                 {{"canvasWidth", 22.0},
                  {"canvasHeight", 22.0},
                  {"commands", {{{"type", "fill"}, {"fill", "#336699"}}}}}}}}}}},
           "signal NewIcon");
    const QImage icon = read().pixmaps.at(64);
    keep(icon, "sni-canvas.png");
    EXPECT_EQ(icon.pixelColor(32, 32), QColor(0x33, 0x66, 0x99));
}

}  // namespace
}  // namespace zuv::testing
