#include "app/handlers/FileDialogHandler.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <sstream>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include "support/ScratchDir.h"
#include "support/WidgetsApp.h"

namespace zuv {
namespace {

using Kind = platform::FilePanelRequest::Kind;
using Payload = ZuvMessage::FileDialogPayload;
using Response = ZuvMessage::FileDialogResponse;

Payload payloadFor(std::string requestId) {
    Payload payload;
    payload.requestId = std::move(requestId);
    return payload;
}

class FileDialogHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::ensureWidgetsApplication()) GTEST_SKIP() << "needs QApplication";
    }
    void TearDown() override {
        for (auto* dialog : openDialogs()) dialog->reject();
        QCoreApplication::processEvents();
    }

    static std::vector<QFileDialog*> openDialogs() {
        std::vector<QFileDialog*> dialogs;
        for (auto* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) dialogs.push_back(dialog);
        }
        return dialogs;
    }
    // The one dialog on screen (fails the test otherwise).
    static QFileDialog& shownDialog() {
        QCoreApplication::processEvents();
        const auto dialogs = openDialogs();
        EXPECT_EQ(dialogs.size(), 1u);
        if (dialogs.empty()) throw std::runtime_error("no file dialog shown");
        return *dialogs.front();
    }
    static void chooseAndAccept(QFileDialog& dialog, const QString& fileNameText) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileNameText);
        accept(dialog);
    }
    // QFileDialog hides accept(); QDialog's public one reaches it.
    static void accept(QFileDialog& dialog) {
        static_cast<QDialog&>(dialog).accept();
        QCoreApplication::processEvents();
    }

    FileDialogResponseSender sender() {
        return [this](const Response& response) { answers.push_back(response); };
    }

    FileDialogHandler handler{platform::makeQtFilePanels()};
    std::vector<Response> answers;
    testing::ScratchDir folder;
};

TEST_F(FileDialogHandlerTest, ActionsAreMatchedExactlyAndOthersAnsweredCancelled) {
    std::ostringstream out;
    FileDialogHandler matching(platform::makeQtFilePanels(), out);
    auto payload = payloadFor("f2");
    payload.action = "PickFiles";
    matching.handle(payload, sender());
    payload = payloadFor("");
    payload.action = "open";
    matching.handle(payload, sender());
    EXPECT_TRUE(openDialogs().empty());
    ASSERT_EQ(answers.size(), 2u);
    const char* requestIds[] = {"f2", ""};
    for (std::size_t i = 0; i < 2; ++i) {
        const Response& answer = answers[i];
        EXPECT_EQ(answer.type, "fileDialogResponse");
        EXPECT_EQ(answer.requestId, requestIds[i]);
        EXPECT_TRUE(answer.cancelled);
        EXPECT_FALSE(answer.files || answer.directories || answer.saveResult);
    }
    EXPECT_NE(out.str().find("\"Unknown fileDialog action:\" \"PickFiles\""), std::string::npos);

    payload = payloadFor("f1");
    payload.action = "pickFiles";
    matching.handle(payload, sender());
    EXPECT_EQ(answers.size(), 2u) << "the panel is open";
    shownDialog().reject();
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].requestId, "f1");
}

TEST_F(FileDialogHandlerTest, PickedFilesReportNameSizeTypeAndTags) {
    const auto notes = folder.write("notes.txt", "hello");
    const auto image = folder.write("big.png", "");
    // A sparse file past 4 GiB: sizes travel as 64-bit integers.
    ASSERT_EQ(::truncate(image.c_str(), 5'000'000'000), 0);
    const std::string tags = "red,work";
    ASSERT_EQ(::setxattr(notes.c_str(), "user.xdg.tags", tags.data(), tags.size(), 0), 0);

    auto payload = payloadFor("files-1");
    payload.directory = folder.path().string();
    payload.multiple = true;
    handler.handlePickFiles(payload, sender());
    EXPECT_TRUE(answers.empty()) << "the entry returns while the dialog is open";

    auto& dialog = shownDialog();
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    chooseAndAccept(dialog, QStringLiteral("\"notes.txt\" \"big.png\""));

    ASSERT_EQ(answers.size(), 1u);
    const Response& answer = answers.front();
    EXPECT_EQ(answer.type, "fileDialogResponse");
    EXPECT_EQ(answer.requestId, "files-1");
    EXPECT_FALSE(answer.cancelled);
    EXPECT_FALSE(answer.directories);
    EXPECT_FALSE(answer.saveResult);
    ASSERT_TRUE(answer.files);
    ASSERT_EQ(answer.files->size(), 2u);
    const auto byName = [&](const std::string& name) {
        for (const auto& file : *answer.files) {
            if (file.name == name) return file;
        }
        return ZuvMessage::PickedFileInfo{};
    };
    const auto text = byName("notes.txt");
    EXPECT_EQ(text.path, notes.string());
    EXPECT_EQ(text.size, 5);
    EXPECT_EQ(text.uti, "text/plain");
    EXPECT_EQ(text.tags, (std::vector<std::string>{"red", "work"}));
    const auto big = byName("big.png");
    EXPECT_EQ(big.size, 5'000'000'000);
    EXPECT_EQ(big.uti, "image/png");
    EXPECT_TRUE(big.tags.empty());
}

TEST_F(FileDialogHandlerTest, EachKindAnswersItsOwnFieldOrCancelledOnce) {
    std::filesystem::create_directories(folder.path() / "photos");
    struct Case {
        const char* name;
        void (FileDialogHandler::*entry)(const Payload&, const FileDialogResponseSender&);
        bool accept;
        QString typed;
    };
    const Case cases[] = {
        {"directory", &FileDialogHandler::handlePickDirectory, true, QStringLiteral("photos")},
        {"save", &FileDialogHandler::handleSaveFile, true, QStringLiteral("out.csv")},
        {"cancel-files", &FileDialogHandler::handlePickFiles, false, {}},
        {"cancel-directory", &FileDialogHandler::handlePickDirectory, false, {}},
        {"cancel-save", &FileDialogHandler::handleSaveFile, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        auto payload = payloadFor(c.name);
        payload.directory = folder.path().string();
        (handler.*c.entry)(payload, sender());
        auto& dialog = shownDialog();
        if (c.accept) {
            chooseAndAccept(dialog, c.typed);
        } else {
            dialog.reject();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(answers.size(), 1u);
        const Response& answer = answers.front();
        EXPECT_EQ(answer.requestId, c.name);
        EXPECT_EQ(answer.cancelled, !c.accept);
        EXPECT_FALSE(answer.files);
        EXPECT_EQ(answer.directories.has_value(), c.accept && c.entry == cases[0].entry);
        EXPECT_EQ(answer.saveResult.has_value(), c.accept && c.entry == cases[1].entry);
        if (answer.directories) {
            EXPECT_EQ(*answer.directories,
                      std::vector<std::string>{(folder.path() / "photos").string()});
        }
        if (answer.saveResult) {
            EXPECT_EQ(answer.saveResult->path, (folder.path() / "out.csv").string());
            EXPECT_TRUE(answer.saveResult->tags.empty());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(answers.size(), 1u) << "answered once";
    }
}

TEST_F(FileDialogHandlerTest, SaveSettingsReachTheDialogAndTagsComeBack) {
    auto payload = payloadFor("save-1");
    payload.title = "Export";
    payload.message = "Choose where the report goes";
    payload.buttonLabel = "Export Here";
    payload.directory = folder.path().string();
    payload.showsHiddenFiles = true;
    payload.canCreateDirectories = false;
    payload.filename = "report.csv";
    payload.nameFieldLabel = "Report name:";
    payload.showsTagField = true;
    payload.extensions = std::vector<std::string>{"csv", "no-such-extension"};
    payload.allowsOtherFileTypes = true;
    payload.resolvesAliases = false;  // an open-panel setting: no effect here
    handler.handleSaveFile(payload, sender());

    auto& dialog = shownDialog();
    EXPECT_EQ(dialog.windowTitle(), "Export");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Export Here");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), "Report name:");
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.path().string());
    EXPECT_TRUE(dialog.filter().testFlag(QDir::Hidden));
    EXPECT_TRUE(dialog.testOption(QFileDialog::ReadOnly));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontResolveSymlinks));
    EXPECT_EQ(dialog.mimeTypeFilters(), (QStringList{QStringLiteral("text/csv"),
                                                     QStringLiteral("application/octet-stream")}));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), "report.csv");
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("messageLabel"))->text(),
              "Choose where the report goes");
    dialog.findChild<QLineEdit*>(QStringLiteral("tagField"))->setText(" red , ,work");
    accept(dialog);

    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].saveResult);
    EXPECT_EQ(answers[0].saveResult->path, (folder.path() / "report.csv").string());
    EXPECT_EQ(answers[0].saveResult->tags, (std::vector<std::string>{"red", "work"}));
}

TEST_F(FileDialogHandlerTest, OpenSettingsReachTheDialog) {
    auto payload = payloadFor("open-1");
    payload.showsHiddenFiles = false;
    payload.resolvesAliases = false;
    payload.canCreateDirectories = false;  // a directory and save setting: no effect here
    payload.extensions = std::vector<std::string>{};
    payload.uttypes = std::vector<std::string>{"image/png", "not/a-type"};
    handler.handlePickFiles(payload, sender());

    auto& dialog = shownDialog();
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile) << "one item when multiple is absent";
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_FALSE(dialog.filter().testFlag(QDir::Hidden));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontResolveSymlinks));
    EXPECT_FALSE(dialog.testOption(QFileDialog::ReadOnly));
    EXPECT_EQ(dialog.mimeTypeFilters(), QStringList{QStringLiteral("image/png")});
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("messageLabel")), nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("tagField")), nullptr);
}

TEST_F(FileDialogHandlerTest, ALaterRequestWaitsForTheOpenPanelAndAnswersAfterIt) {
    handler.handlePickDirectory(payloadFor("first"), sender());
    handler.handleSaveFile(payloadFor("second"), sender());
    auto& first = shownDialog();
    EXPECT_EQ(first.fileMode(), QFileDialog::Directory);
    first.reject();
    QCoreApplication::processEvents();
    auto& second = shownDialog();
    EXPECT_EQ(second.acceptMode(), QFileDialog::AcceptSave);
    second.reject();
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].requestId, "first");
    EXPECT_EQ(answers[1].requestId, "second");
}

TEST_F(FileDialogHandlerTest, PanelClosingAfterTheHandlerIsGoneAnswersNothing) {
    {
        FileDialogHandler shortLived(platform::makeQtFilePanels());
        shortLived.handlePickFiles(payloadFor("late"), sender());
    }
    shownDialog().reject();
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.empty());
}

TEST(FileDialogFileInfoTest, UnreadableItemReportsItsFallbacks) {
    const auto info = FileDialogHandler::getFileInfo("/nonexistent/zuv/missing.bin");
    EXPECT_EQ(info.name, "missing.bin");
    EXPECT_EQ(info.path, "/nonexistent/zuv/missing.bin");
    EXPECT_EQ(info.size, 0);
    EXPECT_FALSE(info.uti);
    EXPECT_TRUE(info.tags.empty());
}

TEST(FileDialogPanelRequestTest, TypeListsFollowExtensionsThenTypeNames) {
    struct Case {
        std::optional<std::vector<std::string>> extensions;
        std::optional<std::vector<std::string>> uttypes;
        std::optional<std::vector<std::string>> expected;
    };
    using List = std::vector<std::string>;
    const Case cases[] = {
        {List{"png", "txt"}, List{"image/jpeg"}, List{"image/png", "text/plain"}},
        {List{}, List{"image/jpeg", "unknown/thing"}, List{"image/jpeg"}},
        {List{"no-such-extension"}, std::nullopt, List{}},
        {List{}, List{}, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto payload = payloadFor("types");
        payload.extensions = c.extensions;
        payload.uttypes = c.uttypes;
        EXPECT_EQ(FileDialogHandler::panelRequest(Kind::OpenFiles, payload).allowedTypes,
                  c.expected);
        EXPECT_EQ(FileDialogHandler::panelRequest(Kind::Save, payload).allowedTypes, c.expected);
        EXPECT_FALSE(FileDialogHandler::panelRequest(Kind::OpenDirectories, payload).allowedTypes);
    }
}

}  // namespace
}  // namespace zuv
