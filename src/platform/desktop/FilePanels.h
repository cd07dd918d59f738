#pragma once

// Open and save panels: one panel per request, shown without blocking the
// caller; `done` runs once, on the main thread, when the panel closes.
// Settings left unset keep the panel's own default.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuv::platform {

struct FilePanelRequest {
    enum class Kind { OpenFiles, OpenDirectories, Save };

    Kind kind = Kind::OpenFiles;
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> buttonLabel;
    std::optional<std::string> directory;
    std::optional<bool> showsHiddenFiles;
    std::optional<bool> resolvesSymlinks;  // open panels only
    bool multiple = false;                 // open panels only
    // MIME type names; set (even empty) restricts the choice to them.
    std::optional<std::vector<std::string>> allowedTypes;
    std::optional<bool> allowsOtherFileTypes;
    std::optional<bool> canCreateDirectories;
    std::optional<std::string> filename;        // save only
    std::optional<std::string> nameFieldLabel;  // save only
    std::optional<bool> showsTagField;          // save only
};

struct FilePanelResult {
    bool accepted = false;
    std::vector<std::string> paths;  // in the panel's order
    std::vector<std::string> tags;   // typed into the tag field (save only)
};

class FilePanels {
  public:
    using Done = std::function<void(FilePanelResult result)>;

    virtual ~FilePanels() = default;

    virtual void show(const FilePanelRequest& request, Done done) = 0;
};

// QFileDialog: the desktop's own dialog where the platform theme offers one,
// else Qt's. Needs the application object.
std::unique_ptr<FilePanels> makeQtFilePanels();

}  // namespace zuv::platform
