// Pictures and fonts read from outside the tree through the driver's socket:
// the driver resends the very same tree, and what changed on disk since
// shows, while the unchanged tree is otherwise reused.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "StatusBarRuntime.h"
#include "ui/builders/images/ImageTestSupport.h"

#include "kit/host/ViewHost.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;
using ui::testing::pngBytes;
using ui::testing::waitUntil;
using ui::testing::writeFile;

const char* const kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// What the builders print on standard output while it lives.
class PrintedLines {
  public:
    PrintedLines() : before_(std::cout.rdbuf(printed_.rdbuf())) {}
    ~PrintedLines() { std::cout.rdbuf(before_); }
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;

    bool shows(const std::string& text) {
        return waitUntil([&] { return printed_.str().find(text) != std::string::npos; });
    }

  private:
    std::ostringstream printed_;
    std::streambuf* before_;
};

class PicturesAndFontsSocketTest : public StatusBarRuntimeTest {
  protected:
    // A 40×40 picture from `path` under a caption, in the open popover.
    void renderPicture(const fs::path& path) {
        const nlohmann::json picture = {
            {"id", "pic"},
            {"type", "Image"},
            {"props",
             {{"sourceType", "file"},
              {"sourceValue", path.string()},
              {"imageStyles", {{"resizable", true}}}}},
            {"modifiers", {{{"type", "frame"}, {"args", {{"width", 40.0}, {"height", 40.0}}}}}}};
        const nlohmann::json root = {
            {"id", "root"},
            {"type", "VStack"},
            {"children",
             {{{"id", "caption"}, {"type", "Text"}, {"props", {{"content", "Picture"}}}},
              picture}}};
        send({{"type", "render"}, {"payload", {{"root", root}}}});
        ASSERT_TRUE(runtime_->spinUntilPrinted("\"ViewStore updated\"", ++renders_));
        openPopover();
    }

    void openPopover() {
        auto& bar = runtime_->statusBar();
        if (!bar.popoverHost() || !bar.popoverHost()->isVisible()) bar.handleStatusBarClick();
    }

    // Whether the picture's centre shows `colour` within a few steps.
    bool pictureShows(QColor colour) {
        auto& host = *runtime_->statusBar().popoverHost();
        const auto frame = host.frameOf("pic");
        if (!frame) return false;
        const QColor shown = host.grabImage().pixelColor(frame->center().toPoint());
        auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
        return close(shown.red(), colour.red()) && close(shown.green(), colour.green()) &&
               close(shown.blue(), colour.blue());
    }

    ScratchDir scratch_;
    std::size_t renders_ = 0;
};

TEST_F(PicturesAndFontsSocketTest, AnOverwrittenPictureShowsOnTheSameTreeSentAgain) {
    const fs::path path = scratch_.path() / "picture.png";
    writeFile(path, pngBytes(8, 8, Qt::red));
    renderPicture(path);
    ASSERT_TRUE(waitUntil([&] { return pictureShows(Qt::red); }));

    // Another size as well as another time: the file is told apart either way.
    writeFile(path, pngBytes(9, 9, Qt::blue));
    renderPicture(path);
    EXPECT_TRUE(waitUntil([&] { return pictureShows(Qt::blue); }, std::chrono::seconds(1)));
}

TEST_F(PicturesAndFontsSocketTest, APictureFileThatAppearsLaterShowsOnTheSameTreeSentAgain) {
    const fs::path path = scratch_.path() / "later.png";
    PrintedLines printed;
    renderPicture(path);
    EXPECT_TRUE(printed.shows("[Image] Failed to load file: " + path.string()));
    EXPECT_FALSE(pictureShows(Qt::green));

    writeFile(path, pngBytes(8, 8, Qt::green));
    renderPicture(path);
    EXPECT_TRUE(waitUntil([&] { return pictureShows(Qt::green); }, std::chrono::seconds(1)));
}

TEST_F(PicturesAndFontsSocketTest, AFontFileThatAppearsLaterIsRegisteredOnTheSameTreeSentAgain) {
    if (!fs::exists(kIconFont)) GTEST_SKIP() << "no icon font installed";
    const fs::path path = scratch_.path() / "Later.ttf";
    const nlohmann::json root = {
        {"id", "label"},
        {"type", "Text"},
        {"props", {{"content", "Aa"}}},
        {"modifiers",
         {{{"type", "font"},
           {"args",
            {{"fontName", "Material Icons"}, {"fontSize", 20.0}, {"fontPath", path.string()}}}}}}};
    const nlohmann::json render = {{"type", "render"}, {"payload", {{"root", root}}}};
    PrintedLines printed;
    send(render);
    ASSERT_TRUE(runtime_->spinUntilPrinted("\"ViewStore updated\""));
    openPopover();
    EXPECT_TRUE(printed.shows("[FontManager] Font file not found: " + path.string()));

    fs::copy_file(kIconFont, path);
    send(render);
    ASSERT_TRUE(runtime_->spinUntilPrinted("\"ViewStore updated\"", 2));
    EXPECT_TRUE(printed.shows("[FontManager] Successfully registered font: " + path.string()));
}

}  // namespace
}  // namespace zuv::testing
