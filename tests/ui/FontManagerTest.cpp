#include "ui/FontManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/ScratchDir.h"

namespace zuv::ui {
namespace {

const std::filesystem::path kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Downloads answered when the test says so; the real network is never asked.
struct FakeNetwork {
    struct Request {
        std::string address;
        std::function<void(platform::FetchResult)> done;
    };
    std::vector<Request> requests;

    FontManager::Fetcher fetcher() {
        return [this](const std::string& address, platform::FetchLimits,
                      std::function<void(platform::FetchResult)> done) {
            requests.push_back({address, std::move(done)});
        };
    }
};

class FontManagerTest : public ::testing::Test {
  protected:
    // Registered fonts stay with the process, and the symbols of later tests
    // are drawn from the family these copies register: the copies outlive
    // each test's scratch folder.
    static const std::filesystem::path& kept() {
        static const zuv::testing::ScratchDir folder;
        return folder.path();
    }
    FontManager make() {
        return FontManager(scratch.path() / "cache" / "zuv-fonts", out,
                           {platform::registerApplicationFont, network.fetcher()});
    }
    std::string fontCopy(const std::string& name) {
        const auto path = kept() / (std::to_string(++copies_) + "-" + name);
        std::filesystem::copy_file(kIconFont, path);
        return path.string();
    }
    static inline int copies_ = 0;
    std::string takeOutput() {
        std::string text = out.str();
        out.str({});
        return text;
    }

    zuv::testing::ScratchDir scratch;
    std::ostringstream out;
    FakeNetwork network;
};

TEST_F(FontManagerTest, ALocalFontIsRegisteredOnceAndItsNameMapsToTheFamily) {
    auto fonts = make();
    const auto path = fontCopy("Icons.ttf");
    fonts.registerFonts({{"brand", path}});
    EXPECT_EQ(takeOutput(),
              "[FontManager] Registered 'brand' -> 'Material Icons' from " + path + "\n");
    EXPECT_EQ(fonts.resolvedFontName("brand"), "Material Icons");
    EXPECT_EQ(fonts.resolvedFontName("Brand"), "Brand") << "names match exactly";

    fonts.registerFonts({{"brand", path}});
    fonts.registerFonts({{"other", path}});
    EXPECT_EQ(takeOutput(), "") << "a registered path is skipped silently";
    EXPECT_EQ(fonts.resolvedFontName("other"), "other") << "the skipped name stays unmapped";
    EXPECT_TRUE(fonts.registerFont(path));
    EXPECT_EQ(takeOutput(), "");
}

TEST_F(FontManagerTest, MissingAndUnloadableFilesAreReportedAndLeaveNoMapping) {
    auto fonts = make();
    const auto notAFont = scratch.write("notes.ttf", "plain text").string();
    fonts.registerFonts(
        {{"a", "/nowhere/x.ttf"}, {"b", "HTTP://fonts.test/x.ttf"}, {"c", notAFont}});
    EXPECT_EQ(takeOutput(),
              "[FontManager] Font file not found: /nowhere/x.ttf\n"
              "[FontManager] Font file not found: HTTP://fonts.test/x.ttf\n"
              "[FontManager] Failed to register font: " +
                  notAFont + " is not a font this system can load\n");
    EXPECT_EQ(fonts.resolvedFontName("c"), "c");
    EXPECT_FALSE(fonts.registerFont("/nowhere/x.ttf"));
    EXPECT_EQ(takeOutput(), "[FontManager] Font file not found: /nowhere/x.ttf\n");
    EXPECT_TRUE(network.requests.empty());
}

TEST_F(FontManagerTest, AFontPathFromAViewRegistersWithoutAMapping) {
    auto fonts = make();
    const auto path = fontCopy("View.ttf");
    EXPECT_TRUE(fonts.registerFont(path));
    EXPECT_EQ(takeOutput(), "[FontManager] Successfully registered font: " + path + "\n");
    fonts.registerFonts({{"custom", path}});
    EXPECT_EQ(fonts.resolvedFontName("custom"), "custom");
}

TEST_F(FontManagerTest, ARemoteFontDownloadsOnceAndIsRegisteredWhenItArrives) {
    auto fonts = make();
    int redraws = 0;
    fonts.setOnFontsChanged([&] { ++redraws; });
    fonts.registerFonts({{"brand", "https://fonts.test/a/Brand.ttf"}});
    fonts.registerFonts({{"brand", "https://fonts.test/a/Brand.ttf"}});
    ASSERT_EQ(network.requests.size(), 1u) << "one download while one is under way";
    EXPECT_EQ(takeOutput(),
              "[FontManager] Downloading font from: https://fonts.test/a/Brand.ttf\n");
    EXPECT_EQ(fonts.resolvedFontName("brand"), "brand") << "usable only once it arrived";

    std::ifstream file(kIconFont, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    network.requests[0].done({bytes, {}});
    const auto cached = (scratch.path() / "cache" / "zuv-fonts" / "Brand.ttf").string();
    EXPECT_EQ(takeOutput(), "[FontManager] Font cached at: " + cached +
                                "\n[FontManager] Registered 'brand' -> 'Material Icons' from " +
                                cached + "\n");
    EXPECT_EQ(fonts.resolvedFontName("brand"), "Material Icons");
    EXPECT_EQ(redraws, 1);

    // Another host, same last component: the cached file serves it, no download.
    auto later = make();
    later.registerFonts({{"again", "http://elsewhere.test/Brand.ttf"}});
    EXPECT_EQ(network.requests.size(), 1u);
    EXPECT_EQ(later.resolvedFontName("again"), "Material Icons");
}

TEST_F(FontManagerTest, FailedDownloadsAreReportedAndTriedAgainLater) {
    auto fonts = make();
    fonts.registerFonts({{"brand", "https://fonts.test/Brand.ttf"}});
    network.requests.back().done({std::nullopt, "Connection refused"});
    EXPECT_EQ(takeOutput(),
              "[FontManager] Downloading font from: https://fonts.test/Brand.ttf\n"
              "[FontManager] Failed to download font: Connection refused\n");
    fonts.registerFonts({{"brand", "https://fonts.test/Brand.ttf"}});
    EXPECT_EQ(network.requests.size(), 2u);
}

TEST_F(FontManagerTest, CacheFileNamesCannotLeaveTheCacheFolder) {
    auto fonts = make();
    fonts.registerFonts({{"a", "https://fonts.test/x/..%2F..%2Fescape.ttf"},
                         {"b", "https://fonts.test/x/.."},
                         {"c", "http://"}});
    EXPECT_NE(out.str().find("[FontManager] Invalid URL: http://\n"), std::string::npos);
    for (auto& request : network.requests) request.done({"not a font", {}});
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        EXPECT_EQ(entry.path().filename(), "cache") << "nothing written beside the cache";
    }
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(scratch.path() / "cache" / "zuv-fonts")) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, network.requests.size());
}

}  // namespace
}  // namespace zuv::ui
