// The view-bearing examples of the driver documentation, sent in order
// through the real dispatch to the status-bar host: every view they name
// is laid out in the popover (or the settings window) and draws ink there.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StatusBarRuntime.h"
#include "support/PythonRunner.h"

#include "kit/host/ViewHost.h"

#include <QImage>
#include <QMainWindow>

namespace zuv::testing {
namespace {

const std::string kDocuments[] = {std::string(ZUV_SOURCE_DIR) + "/docs/DRIVER.md",
                                  std::string(ZUV_SOURCE_DIR) + "/docs/VIEWS.md"};

// Every example of the documents, one JSON object a line.
std::vector<nlohmann::json> documentedExamples() {
    const std::string script = "import runpy\nrunpy.run_path('" + std::string(ZUV_SOURCE_DIR) +
                               "/tests/docs/driver_examples.py', run_name='__main__')\n";
    std::vector<nlohmann::json> examples;
    std::istringstream lines(runPythonScript(script, {kDocuments[0], kDocuments[1]}).output);
    for (std::string line; std::getline(lines, line);) {
        examples.push_back(nlohmann::json::parse(line));
    }
    return examples;
}

// The ids of the view nodes under `value` (maps with an id and a type),
// except those of menu items, which are not drawn in the popover.
void collectViewIds(const nlohmann::json& value, std::vector<std::string>& ids) {
    if (value.is_array()) {
        for (const auto& item : value) collectViewIds(item, ids);
        return;
    }
    if (!value.is_object()) return;
    if (value.contains("id") && value.contains("type") && value["id"].is_string() &&
        value["type"].is_string() && view::viewTypeNamed(value["type"].get<std::string>())) {
        ids.push_back(value["id"].get<std::string>());
    }
    for (const auto& [key, item] : value.items()) {
        if (key != "menu") collectViewIds(item, ids);
    }
}

// Pixels of `frame` that differ clearly from the host's background.
int inkIn(const QImage& image, double scale, const QRectF& frame) {
    const QColor background = image.pixelColor(0, 0);
    const QRect pixels =
        QRect((frame.topLeft() * scale).toPoint(), (frame.bottomRight() * scale).toPoint()) &
        image.rect();
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference = std::abs(c.red() - background.red()) +
                                   std::abs(c.green() - background.green()) +
                                   std::abs(c.blue() - background.blue());
            if (difference > 60) ++count;
        }
    }
    return count;
}

void expectInk(kit::ViewHost& host, const std::vector<std::string>& ids, const std::string& where) {
    const QImage image = host.grabImage();
    ASSERT_FALSE(image.isNull()) << where;
    const double scale = image.width() / double(host.width());
    for (const std::string& id : ids) {
        const auto frame = host.frameOf(id);
        if (!frame) {
            ADD_FAILURE() << where << ": " << id << " is not laid out";
            continue;
        }
        EXPECT_GT(inkIn(image, scale, *frame), 4) << where << ": " << id << " draws nothing";
    }
}

using DriverDocViewsTest = StatusBarRuntimeTest;

TEST_F(DriverDocViewsTest, EveryDocumentedViewDrawsWhereItIsLaidOut) {
    const std::vector<nlohmann::json> examples = documentedExamples();
    ASSERT_FALSE(examples.empty());
    const std::map<std::string, std::string> handledLine{
        {"render", "Rendering - icon:"},
        {"flatRender", "Rendering - icon:"},
        {"patch", "Patching - "},
        {"settingsRender", "Settings render - tabs:"}};
    int checked = 0;
    for (const auto& example : examples) {
        const nlohmann::json& message = example["message"];
        const std::string type = message.value("type", "");
        const auto line = handledLine.find(type);
        if (line == handledLine.end() || example["refused"] || example["ends"]) continue;
        const std::string where = "line " + example["line"].dump() + " (" + type + ")";
        const std::size_t before = runtime_->output().count(line->second);
        send(message);
        ASSERT_TRUE(runtime_->spinUntilPrinted(line->second, before + 1)) << where;

        std::vector<std::string> ids;
        if (type == "patch") {
            for (const auto& patch : message["payload"].value("patches", nlohmann::json::array())) {
                if (patch.value("op", "") != "remove") ids.push_back(patch.value("id", ""));
            }
        } else {
            collectViewIds(message["payload"], ids);
        }
        if (type == "settingsRender") {
            auto* window = runtime_->settings() ? runtime_->settings()->window() : nullptr;
            ASSERT_TRUE(window) << where;
            window->show();
            auto* host = qobject_cast<kit::ViewHost*>(window->centralWidget());
            ASSERT_TRUE(host) << where;
            expectInk(*host, ids, where);
            window->hide();
        } else {
            auto& bar = runtime_->statusBar();
            if (!bar.popoverHost() || !bar.popoverHost()->isVisible()) {
                bar.handleStatusBarClick();
                std::string event;
                for (int i = 0; i < 5 && event != "_app appear"; ++i) event = runtime_->nextEvent();
                ASSERT_EQ(event, "_app appear") << where;
            }
            ASSERT_TRUE(bar.popoverHost()) << where;
            expectInk(*bar.popoverHost(), ids, where);
        }
        ++checked;
    }
    EXPECT_GE(checked, 4) << "the documents' render, patch and settings examples";
}

}  // namespace
}  // namespace zuv::testing
