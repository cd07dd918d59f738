#include <QAbstractItemView>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include "kit/values/LiteralText.h"
#include "platform/desktop/FilePanels.h"

namespace zuv::platform {
namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Qt's own dialog (the one with a grid of widgets) shows the accept label on
// a push button and the name label with a buddy, which read "&" as a
// mnemonic; the desktop's dialogs take the text as it is.
QString labelText(const QFileDialog& dialog, const std::string& text) {
    return qobject_cast<QGridLayout*>(dialog.layout()) != nullptr ? kit::literalText(text)
                                                                  : qt(text);
}

// The type filters; "application/octet-stream" is Qt's "All files (*)".
QStringList typeFilters(const FilePanelRequest& request) {
    QStringList filters;
    for (const auto& type : *request.allowedTypes) filters << qt(type);
    if (request.allowsOtherFileTypes == true || filters.isEmpty()) {
        filters << QStringLiteral("application/octet-stream");
    }
    return filters;
}

// Qt's own dialog has no message line or tag field: they go into its grid.
// The desktop's dialog shows neither.
QLineEdit* addExtraRows(QFileDialog& dialog, const FilePanelRequest& request) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (grid == nullptr) return nullptr;
    if (request.message) {
        auto* label = new QLabel(qt(*request.message), &dialog);
        label->setObjectName(QStringLiteral("messageLabel"));
        label->setWordWrap(true);
        grid->addWidget(label, grid->rowCount(), 0, 1, -1);
    }
    if (request.kind != FilePanelRequest::Kind::Save || request.showsTagField != true) {
        return nullptr;
    }
    const int row = grid->rowCount();
    auto* tags = new QLineEdit(&dialog);
    tags->setObjectName(QStringLiteral("tagField"));
    tags->setPlaceholderText(QStringLiteral("comma,separated"));
    grid->addWidget(new QLabel(QStringLiteral("Tags:"), &dialog), row, 0);
    grid->addWidget(tags, row, 1, 1, -1);
    return tags;
}

std::vector<std::string> tagsTyped(const QLineEdit* field) {
    std::vector<std::string> tags;
    if (field == nullptr) return tags;
    for (const auto& tag : field->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const auto trimmed = tag.trimmed(); !trimmed.isEmpty()) {
            tags.push_back(trimmed.toStdString());
        }
    }
    return tags;
}

void applyCommon(QFileDialog& dialog, const FilePanelRequest& request) {
    if (request.title) dialog.setWindowTitle(qt(*request.title));
    if (request.buttonLabel)
        dialog.setLabelText(QFileDialog::Accept, labelText(dialog, *request.buttonLabel));
    if (request.directory) dialog.setDirectoryUrl(QUrl::fromLocalFile(qt(*request.directory)));
    if (request.showsHiddenFiles) {
        const QDir::Filters filters = dialog.filter();
        dialog.setFilter(*request.showsHiddenFiles ? filters | QDir::Hidden
                                                   : filters & ~QDir::Filters(QDir::Hidden));
    }
    if (request.canCreateDirectories) {
        dialog.setOption(QFileDialog::ReadOnly, !*request.canCreateDirectories);
    }
    if (request.allowedTypes) dialog.setMimeTypeFilters(typeFilters(request));
}

void applyKind(QFileDialog& dialog, const FilePanelRequest& request) {
    using Kind = FilePanelRequest::Kind;
    switch (request.kind) {
        case Kind::OpenFiles:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles
                                                : QFileDialog::ExistingFile);
            break;
        case Kind::OpenDirectories:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
            break;
        case Kind::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            if (request.nameFieldLabel) {
                dialog.setLabelText(QFileDialog::FileName,
                                    labelText(dialog, *request.nameFieldLabel));
            }
            break;
    }
    if (request.kind != Kind::Save && request.resolvesSymlinks) {
        dialog.setOption(QFileDialog::DontResolveSymlinks, !*request.resolvesSymlinks);
    }
}

// Qt's directory mode picks one folder; its views can still pick several.
void allowSeveralDirectories(QFileDialog& dialog) {
    for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
}

class QtFilePanels : public FilePanels {
  public:
    void show(const FilePanelRequest& request, Done done) override {
        auto* dialog = new QFileDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        applyKind(*dialog, request);
        applyCommon(*dialog, request);
        // Last: a later directory or filter change would rewrite the name field.
        if (request.kind == FilePanelRequest::Kind::Save && request.filename) {
            dialog->selectFile(qt(*request.filename));
        }
        QPointer<QLineEdit> tagField = addExtraRows(*dialog, request);
        if (request.kind == FilePanelRequest::Kind::OpenDirectories && request.multiple) {
            allowSeveralDirectories(*dialog);
        }
        QObject::connect(
            dialog, &QFileDialog::finished, dialog,
            [dialog, tagField, done = std::move(done), answered = false](int code) mutable {
                if (answered) return;
                answered = true;
                FilePanelResult result;
                result.accepted = code == QDialog::Accepted;
                if (result.accepted) {
                    for (const auto& path : dialog->selectedFiles()) {
                        result.paths.push_back(path.toStdString());
                    }
                    result.tags = tagsTyped(tagField);
                }
                done(std::move(result));
            });
        // Modal for the user, but no nested event loop: the caller returns at once.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->open();
    }
};

}  // namespace

std::unique_ptr<FilePanels> makeQtFilePanels() {
    return std::make_unique<QtFilePanels>();
}

}  // namespace zuv::platform
