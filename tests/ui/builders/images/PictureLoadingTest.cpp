// Pictures from bytes, base64 text and files: the caps, the strict decoding,
// the file rules and the cache by path and modification time.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/ScratchDir.h"
#include "ui/rendering/builders/images/LocalPictures.h"

#include "ui/builders/images/ImageTestSupport.h"

namespace zuv::ui {
namespace {

using zuv::testing::ScratchDir;

TEST(PictureLoading, Base64IsReadStrictly) {
    const QByteArray png = testing::pngBytes(2, 2, Qt::red);
    const std::string valid = png.toBase64().toStdString();
    struct Case {
        std::string text;
        bool decodes;
    };
    const Case cases[] = {
        {valid, true},
        {"", true},
        {"TWFu", true},
        {"TWE=", true},
        {"TQ==", true},
        {"TWE", false},                                        // not padded
        {valid.substr(0, 8) + "\n" + valid.substr(8), false},  // a line break
        {valid.substr(0, 8) + " " + valid.substr(8), false},   // a blank
        {"TW=u", false},                                       // padding inside
        {"T===", false},                                       // too much padding
        {"TW-_", false},                                       // the URL alphabet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strictBase64(c.text).has_value(), c.decodes);
    }
    EXPECT_EQ(*strictBase64(valid), png);
}

TEST(PictureLoading, BytesAreDecodedWithinTheCaps) {
    const QByteArray png = testing::pngBytes(40, 30, Qt::red);
    struct Case {
        const char* name;
        QByteArray bytes;
        PictureLimits limits;
        const char* failure;  // empty: a picture
    };
    const Case cases[] = {
        {"a picture", png, {}, ""},
        {"not a picture", "plain text, not a picture", {}, "not a decodable picture"},
        {"too many bytes", png, {std::uintmax_t(png.size() - 1), 40'000'000}, "size cap"},
        {"too many pixels", png, {1'000'000, 40 * 30 - 1}, "size cap of 1199 pixels (40x30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result = decodePicture(c.bytes, c.limits);
        if (*c.failure == '\0') {
            ASSERT_TRUE(result.picture);
            EXPECT_EQ(result.picture->size(), QSize(40, 30));
        } else {
            EXPECT_FALSE(result.picture);
            EXPECT_NE(result.failure.find(c.failure), std::string::npos) << result.failure;
        }
    }
}

TEST(PictureLoading, FilesMustBeRegularPicturesWithinTheCap) {
    ScratchDir dir;
    const QByteArray png = testing::pngBytes(8, 8, Qt::blue);
    testing::writeFile(dir.path() / "ok.png", png);
    dir.write("notes.txt", "not a picture");
    std::filesystem::create_directories(dir.path() / "folder");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    LocalPictures pictures({std::uintmax_t(png.size()), 40'000'000});
    testing::writeFile(dir.path() / "big.png", testing::pngBytes(200, 200, Qt::green));
    struct Case {
        const char* file;
        const char* failure;
    };
    for (const Case c : {Case{"ok.png", ""}, Case{"missing.png", "not a regular file"},
                         Case{"folder", "not a regular file"}, Case{"pipe", "not a regular file"},
                         Case{"notes.txt", "not a decodable picture"},
                         Case{"big.png", "larger than the size cap"}}) {
        SCOPED_TRACE(c.file);
        const PictureResult result = pictures.fromFile((dir.path() / c.file).string());
        EXPECT_EQ(bool(result.picture), *c.failure == '\0');
        EXPECT_NE(result.failure.find(c.failure), std::string::npos) << result.failure;
    }
}

TEST(PictureLoading, AFileIsReadAgainOnlyWhenItChanges) {
    ScratchDir dir;
    const auto path = dir.path() / "p.png";
    testing::writeFile(path, testing::pngBytes(4, 4, Qt::red));
    LocalPictures pictures;
    const Picture first = pictures.fromFile(path.string()).picture;
    ASSERT_TRUE(first);
    EXPECT_EQ(pictures.fromFile(path.string()).picture, first);  // the same decoded picture

    testing::writeFile(path, testing::pngBytes(4, 4, Qt::green));
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    const Picture second = pictures.fromFile(path.string()).picture;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->pixelColor(0, 0), QColor(Qt::green));

    // A failed read keeps nothing: the next read tries again.
    std::filesystem::remove(path);
    EXPECT_FALSE(pictures.fromFile(path.string()).picture);
    testing::writeFile(path, testing::pngBytes(4, 4, Qt::blue));
    EXPECT_EQ(pictures.fromFile(path.string()).picture->pixelColor(0, 0), QColor(Qt::blue));
}

TEST(PictureLoading, TheCacheKeepsOnlyItsCapacityAndBudget) {
    const std::int64_t onePicture = 10 * 10 * 4;
    struct Case {
        const char* name;
        std::size_t capacity;
        std::int64_t budget;
    };
    for (const Case c : {Case{"by count", 2, kPictureCacheBytes},
                         Case{"by bytes", 10, 2 * onePicture + onePicture / 2}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        LocalPictures pictures({}, c.capacity, c.budget);
        std::vector<Picture> held;
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            testing::writeFile(dir.path() / name, testing::pngBytes(10, 10, Qt::red));
            held.push_back(pictures.fromFile((dir.path() / name).string()).picture);
            ASSERT_EQ(bytesOf(held.back()), onePicture);
        }
        // "a" was the least recently used and is decoded anew; "c" is still kept.
        EXPECT_NE(pictures.fromFile((dir.path() / "a.png").string()).picture, held[0]);
        EXPECT_EQ(pictures.fromFile((dir.path() / "c.png").string()).picture, held[2]);
    }
    // One picture over the whole budget is still shown.
    ScratchDir dir;
    testing::writeFile(dir.path() / "big.png", testing::pngBytes(10, 10, Qt::red));
    EXPECT_TRUE(LocalPictures({}, 4, 1).fromFile((dir.path() / "big.png").string()).picture);
}

}  // namespace
}  // namespace zuv::ui
