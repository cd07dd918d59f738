// Pictures in markdown on the offscreen host: local files and base64 data
// addresses drawn at their own size (smaller when the width is), a download
// shown once it arrives, and a stand-in with the alternative text for what
// cannot be shown.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ScratchDir.h"
#include "support/TinyHttpServer.h"
#include "ui/RerenderRequests.h"
#include "ui/UiTestSupport.h"
#include "ui/builders/images/ImageTestSupport.h"
#include "ui/builders/shapes/PixelProbe.h"

#include "kit/host/ViewHost.h"

#include <QDir>
#include <QImage>

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;
using testing::Tone;
using zuv::testing::ScratchDir;
using zuv::testing::TinyHttpServer;

std::string markdownNode(const std::string& content) {
    return nlohmann::json{{"id", "md"}, {"type", "Markdown"}, {"props", {{"content", content}}}}
        .dump();
}

std::string dumpOf(const std::string& content) {
    testing::Events events;
    return testing::render(markdownNode(content), events).dump();
}

std::string fileAddress(const std::filesystem::path& path) {
    return "file://" + path.string();
}

std::string dataAddress(const QByteArray& png) {
    return "data:image/png;base64," + png.toBase64().toStdString();
}

TEST(MarkdownPictures, FilesAndDataAreDrawnAtTheirSizeWithinTheWidth) {
    ScratchDir dir;
    testing::writeFile(dir.path() / "red.png", testing::pngBytes(40, 20, Qt::red));
    testing::writeFile(dir.path() / "wide.png", testing::pngBytes(600, 100, Qt::green));
    const std::string content = "![red](" + fileAddress(dir.path() / "red.png") + ")\n\n" +
                                "![blue](" + dataAddress(testing::pngBytes(30, 10, Qt::blue)) +
                                ")\n\n![wide](" + fileAddress(dir.path() / "wide.png") + ")";
    testing::Events events;
    kit::ViewHost host;
    host.resize(240, 120);
    host.render(testing::render(markdownNode(content), events));
    const QImage image = host.grabImage();
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(image.save("views-gallery/markdown-pictures.png"));
    const double scale = image.width() / 240.0;
    // One block apart (8 points): red 40×20, blue 30×10, the wide one fitted to 240×40.
    testing::expectTones(image,
                         {{{20, 10}, Tone::Red},
                          {{45, 10}, Tone::Light},
                          {{15, 33}, Tone::Blue},
                          {{35, 33}, Tone::Light},
                          {{5, 66}, Tone::Green},
                          {{235, 66}, Tone::Green},
                          {{120, 90}, Tone::Light}},
                         scale);
    EXPECT_TRUE(events.empty());
}

TEST(MarkdownPictures, WhatCannotBeShownLeavesTheStandInWithItsText) {
    ScratchDir dir;
    dir.write("notes.txt", "not a picture");
    const std::string cases[] = {
        "pictures/relative.png",
        "/an/absolute/path.png",
        fileAddress(dir.path() / "missing.png"),
        fileAddress(dir.path() / "notes.txt"),
        fileAddress(dir.path()),
        "file://elsewhere/a.png",
        "data:image/png,not-base64",
        "data:image/png;base64,bm90IGEgcGljdHVyZQ==",
        "data:image/png;base64,!!",
        "ftp://127.0.0.1:1/a.png",
    };
    for (const std::string& address : cases) {
        SCOPED_TRACE(address);
        const std::string dump = dumpOf("![The caption](<" + address + ">)");
        EXPECT_NE(dump.find("symbol=\"photo\""), std::string::npos) << dump;
        EXPECT_NE(dump.find("\"The caption\""), std::string::npos) << dump;
        EXPECT_EQ(dump.find("picture="), std::string::npos) << dump;
    }
}

TEST(MarkdownPictures, TextAroundAPictureKeepsItsPlaceAboveAndBelow) {
    const std::string dump =
        dumpOf("Before ![dot](" + dataAddress(testing::pngBytes(4, 4, Qt::red)) + ") after");
    const auto before = dump.find("\"Before \"");
    const auto picture = dump.find("picture=4x4");
    const auto after = dump.find("\" after\"");
    ASSERT_NE(before, std::string::npos) << dump;
    ASSERT_NE(picture, std::string::npos) << dump;
    ASSERT_NE(after, std::string::npos) << dump;
    EXPECT_LT(before, picture);
    EXPECT_LT(picture, after);
}

TEST(MarkdownPictures, ADownloadedPictureReplacesItsStandInOnTheNextRender) {
    ScratchDir cache;
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    TinyHttpServer server;
    server.route("/shown.png", {200, testing::pngBytes(12, 6, Qt::green), 300ms});
    int rerenders = 0;
    const auto token = observeRerenderRequests([&] { ++rerenders; });
    const std::string content = "![remote](" + server.url("/shown.png") + ")";
    const std::string loading = dumpOf(content);
    EXPECT_NE(loading.find("symbol=\"photo\""), std::string::npos) << loading;
    ASSERT_TRUE(testing::waitUntil([&] { return rerenders > 0; }));
    const std::string arrived = dumpOf(content);
    EXPECT_NE(arrived.find("picture=12x6"), std::string::npos) << arrived;
    EXPECT_EQ(server.hits("/shown.png"), 1);
}

}  // namespace
}  // namespace zuv::ui
