#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "kit/input/DropItems.h"

namespace zuv::kit {
namespace {

using Items = std::vector<std::string>;

TEST(InputDropItems, FilesAsPathsLinksAsAddressesTextAsIs) {
    const struct {
        const char* name;
        std::function<void(QMimeData&)> fill;
        Items expected;
    } cases[] = {
        {"two files give one payload with both paths",
         [](QMimeData& d) {
             d.setUrls(
                 {QUrl::fromLocalFile("/tmp/one.txt"), QUrl::fromLocalFile("/tmp/two words.png")});
         },
         {"/tmp/one.txt", "/tmp/two words.png"}},
        {"a web link gives its absolute address",
         [](QMimeData& d) { d.setUrls({QUrl("https://example.org/a b?q=1")}); },
         {"https://example.org/a%20b?q=1"}},
        {"text keeps its line feeds",
         [](QMimeData& d) { d.setText("first\nsecond\n"); },
         {"first\nsecond\n"}},
        {"a file that is also text gives only its path",
         [](QMimeData& d) {
             d.setUrls({QUrl::fromLocalFile("/tmp/one.txt")});
             d.setText("/tmp/one.txt");
         },
         {"/tmp/one.txt"}},
        {"a relative link gives nothing",
         [](QMimeData& d) { d.setUrls({QUrl("just/a/path")}); },
         {}},
        {"other kinds give nothing",
         [](QMimeData& d) { d.setData("application/x-other", "bytes"); },
         {}},
    };
    for (const auto& c : cases) {
        QMimeData data;
        c.fill(data);
        EXPECT_EQ(dropItems(data), c.expected) << c.name;
    }
}

TEST(InputDropItems, OffersOnlyLinksAndText) {
    QMimeData other;
    other.setData("application/x-other", "bytes");
    EXPECT_FALSE(offersDropItems(other));
    QMimeData text;
    text.setText("hello");
    EXPECT_TRUE(offersDropItems(text));
}

}  // namespace
}  // namespace zuv::kit
