#include "platform/desktop/Clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace zuv::platform {
namespace {

class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
            GTEST_SKIP() << "needs the application object";
        }
    }
};

TEST_F(ClipboardTest, TextRoundTripsAndAnEmptyClipboardReadsEmpty) {
    const auto clipboard = makeQtClipboard();
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(clipboard->text(), "");
    clipboard->setText("h\xc3\xa9llo\nworld");
    EXPECT_EQ(clipboard->text(), "h\xc3\xa9llo\nworld");
    clipboard->setText("");
    EXPECT_EQ(clipboard->text(), "");
}

TEST_F(ClipboardTest, WritingReplacesEveryOtherKindOfContent) {
    auto* rich = new QMimeData;
    rich->setHtml("<b>bold</b>");
    rich->setUrls({QUrl("file:///tmp/a.txt")});
    QGuiApplication::clipboard()->setMimeData(rich);
    makeQtClipboard()->setText("plain");
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->formats(), QStringList{"text/plain"});
    EXPECT_EQ(now->text(), "plain");
}

TEST_F(ClipboardTest, ContentWithoutTextReadsEmpty) {
    auto* image = new QMimeData;
    image->setData("image/png", QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(image);
    EXPECT_EQ(makeQtClipboard()->text(), "");
}

}  // namespace
}  // namespace zuv::platform
