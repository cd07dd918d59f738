// Image nodes through the render engine: which source wins, the debug lines
// of sources that cannot be shown, the picture styles in pixels, and a remote
// picture replacing its loading indicator once it arrives.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "support/ScratchDir.h"
#include "ui/RerenderRequests.h"
#include "ui/builders/shapes/PixelProbe.h"
#include "utils/DebugPrint.h"

#include "support/TinyHttpServer.h"
#include "ui/builders/images/ImageTestSupport.h"

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;
using testing::Tone;
using zuv::testing::ScratchDir;
using zuv::testing::TinyHttpServer;

// What the node's view dumps as, and what it printed on standard output.
struct Built {
    std::string dump;
    std::string printed;
};

Built build(const std::string& json) {
    std::ostringstream out;
    std::streambuf* before = std::cout.rdbuf(out.rdbuf());
    testing::Events events;
    const std::string dump = testing::render(json, events).dump();
    std::cout.rdbuf(before);
    return {dump, out.str()};
}

std::string imageNode(const std::string& props) {
    return R"({"id":"img","type":"Image","props":)" + props + "}";
}

TEST(ImageBuilder, SourcesThatCannotBeShownPrintWhyAndShowThePlaceholder) {
    ScratchDir dir;
    dir.write("notes.txt", "not a picture");
    const std::string missing = (dir.path() / "missing.png").string();
    const std::string notes = (dir.path() / "notes.txt").string();
    const std::string broken = "iVBORw0K\nGgo=";
    struct Case {
        std::string props;
        std::string line;  // empty: nothing printed
    };
    const Case cases[] = {
        {"{}", ""},
        {R"({"sourceType":"url"})", "[Image] Unknown sourceType: url, value: nil"},
        {R"({"sourceType":"URL","sourceValue":"http://127.0.0.1:1/a.png"})",
         "[Image] Unknown sourceType: URL, value: http://127.0.0.1:1/a.png"},
        {R"({"sourceType":"url","sourceValue":""})", "[Image] Unknown sourceType: url, value: "},
        {R"({"sourceType":"data","sourceValue":"iVBORw0K\nGgo="})",
         "[Image] Unknown sourceType: data, value: " + broken},
        {R"({"sourceType":"data","sourceValue":"bm90IGEgcGljdHVyZQ=="})",
         "[Image] Unknown sourceType: data, value: bm90IGEgcGljdHVyZQ=="},
        {R"({"sourceType":"file","sourceValue":")" + missing + R"("})",
         "[Image] Failed to load file: " + missing + ", exists: false"},
        {R"({"sourceType":"file","sourceValue":")" + notes + R"("})",
         "[Image] Failed to load file: " + notes + ", exists: true"},
        {R"({"sourceType":"file","sourceValue":")" + dir.path().string() + R"("})",
         "[Image] Failed to load file: " + dir.path().string() + ", exists: true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        const Built built = build(imageNode(c.props));
        EXPECT_NE(built.dump.find("symbol=\"photo\""), std::string::npos) << built.dump;
        EXPECT_EQ(built.printed, c.line.empty() ? "" : debugLine(c.line) + "\n");
    }
}

TEST(ImageBuilder, ASymbolNameWinsOverEverySource) {
    TinyHttpServer server;
    const Built built = build(imageNode(R"({"systemName":"star.fill","sourceType":"url",
        "sourceValue":")" + server.url("/a.png") +
                                        R"(","imageStyles":{"resizable":true,
        "blur":5.0,"symbolScale":"LARGE","symbolRenderingMode":"Hierarchical"}})"));
    EXPECT_NE(built.dump.find("symbol=\"star.fill\""), std::string::npos) << built.dump;
    EXPECT_EQ(built.dump.find("resizable"), std::string::npos) << built.dump;
    EXPECT_EQ(built.dump.find("Blur"), std::string::npos) << built.dump;
    EXPECT_TRUE(built.printed.empty());
    testing::spin(50ms);
    EXPECT_EQ(server.hits("/a.png"), 0);
}

TEST(ImageBuilder, SymbolStylesByLowercasedName) {
    struct Case {
        const char* styles;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {R"({"symbolScale":"LARGE"})", {"scale=large", "weight=regular"}, {"rendering"}},
        {R"({"symbolScale":"huge"})", {}, {"scale", "weight"}},
        {R"({"symbolWeight":"Bold"})", {"weight=bold"}, {"scale"}},
        {R"({"symbolWeight":"hefty","symbolScale":"small"})",
         {"scale=small", "weight=regular"},
         {}},
        {R"({"symbolRenderingMode":"Hierarchical"})", {"rendering=hierarchical"}, {"weight"}},
        {R"({"symbolRenderingMode":"multicolour"})", {}, {"rendering"}},
        {R"({"symbolRenderingMode":"palette","resizable":true,"antialiased":false})",
         {"rendering=palette"},
         {"resizable", "noInterpolation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styles);
        const std::string dump =
            build(imageNode(std::string(R"({"systemName":"gear","imageStyles":)") + c.styles + "}"))
                .dump;
        for (const std::string& field : c.present) {
            EXPECT_NE(dump.find(field), std::string::npos) << field << " in " << dump;
        }
        for (const std::string& field : c.absent) {
            EXPECT_EQ(dump.find(field), std::string::npos) << field << " in " << dump;
        }
    }
}

TEST(ImageBuilder, PictureStylesInPixels) {
    ScratchDir dir;
    // 20 × 10: red left half, blue right half.
    const auto file = dir.path() / "halves.png";
    testing::writeFile(file, testing::pngBytes(20, 10, Qt::red, Qt::blue));
    const std::string base64 =
        testing::pngBytes(20, 10, Qt::red, Qt::blue).toBase64().toStdString();
    struct Case {
        const char* name;
        std::string source;
        std::string styles;
        std::vector<testing::Spot> spots;  // in a 100 × 100 view
    };
    const std::string fromFile = R"("sourceType":"file","sourceValue":")" + file.string() + "\"";
    const std::string fromData = R"("sourceType":"data","sourceValue":")" + base64 + "\"";
    const Case cases[] = {
        {"natural size, centred",
         fromFile,
         "{}",
         {{{45, 50}, Tone::Red},
          {{55, 50}, Tone::Blue},
          {{50, 40}, Tone::Clear},
          {{35, 50}, Tone::Clear}}},
        {"resizable stretches",
         fromData,
         R"({"resizable":true})",
         {{{2, 2}, Tone::Red}, {{98, 98}, Tone::Blue}}},
        {"fitted keeps the ratio",
         fromFile,
         R"({"resizable":true,"scaledToFit":true})",
         {{{2, 50}, Tone::Red},
          {{98, 50}, Tone::Blue},
          {{50, 20}, Tone::Clear},
          {{70, 70}, Tone::Blue}}},
        {"fit wins over fill",
         fromFile,
         R"({"resizable":true,"scaledToFit":true,"scaledToFill":true})",
         {{{50, 20}, Tone::Clear}}},
        {"filled covers the view",
         fromData,
         R"({"resizable":true,"scaledToFill":true})",
         {{{2, 2}, Tone::Red}, {{98, 98}, Tone::Blue}, {{30, 2}, Tone::Red}}},
        {"a blur softens the edge",
         fromFile,
         R"({"resizable":true,"blur":6.0})",
         {{{50, 50}, Tone::Mixed}, {{10, 50}, Tone::Red}}},
        {"a blur of 0 does not",
         fromFile,
         R"({"resizable":true,"blur":0.0})",
         {{{49, 50}, Tone::Red}, {{51, 50}, Tone::Blue}}},
        {"unsmoothed when not antialiased",
         fromFile,
         R"({"resizable":true,"antialiased":false})",
         {{{49, 50}, Tone::Red}, {{51, 50}, Tone::Blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = imageNode("{" + c.source + R"(,"imageStyles":)" + c.styles + "}");
        testing::expectTones(testing::renderNodeImage(json, {100, 100}), c.spots);
    }
}

TEST(ImageBuilder, WithoutAntialiasingPixelsStaySharp) {
    const std::string base64 =
        testing::pngBytes(20, 10, Qt::red, Qt::blue).toBase64().toStdString();
    const auto seamSide = [&](const char* antialiased) {
        const std::string json =
            imageNode(R"({"sourceType":"data","sourceValue":")" + base64 +
                      R"(","imageStyles":{"resizable":true,"antialiased":)" + antialiased + "}}");
        // A fifth of a source pixel left of the seam between the halves.
        return testing::colorAt(testing::renderNodeImage(json, {100, 100}), {49.2, 50});
    };
    EXPECT_EQ(seamSide("false"), QColor(Qt::red));
    EXPECT_NE(seamSide("true"), QColor(Qt::red));
}

TEST(ImageBuilder, ARemotePictureReplacesItsLoadingIndicator) {
    ScratchDir cache;
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    TinyHttpServer server;
    server.route("/remote.png", {200, testing::pngBytes(12, 6, Qt::green), 300ms});
    int rerenders = 0;
    const auto token = observeRerenderRequests([&] { ++rerenders; });
    const std::string json =
        imageNode(R"({"sourceType":"url","sourceValue":")" + server.url("/remote.png") + R"(",
        "imageStyles":{"resizable":true,"antialiased":false}})");
    EXPECT_NE(build(json).dump.find("Progress"), std::string::npos);
    ASSERT_TRUE(testing::waitUntil([&] { return rerenders > 0; }));
    const std::string dump = build(json).dump;
    EXPECT_NE(dump.find("picture=12x6"), std::string::npos) << dump;
    EXPECT_NE(dump.find("noInterpolation"), std::string::npos) << dump;
    EXPECT_EQ(rerenders, 1);

    // A failed download settles on the placeholder, without a line.
    const std::string gone =
        imageNode(R"({"sourceType":"url","sourceValue":")" + server.url("/gone.png") + R"("})");
    build(gone);
    ASSERT_TRUE(testing::waitUntil([&] { return rerenders > 1; }));
    const Built failed = build(gone);
    EXPECT_NE(failed.dump.find("symbol=\"photo\""), std::string::npos) << failed.dump;
    EXPECT_TRUE(failed.printed.empty());
    EXPECT_EQ(server.hits("/remote.png"), 1);
}

}  // namespace
}  // namespace zuv::ui
