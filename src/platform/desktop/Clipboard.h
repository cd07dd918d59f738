#pragma once

// The general clipboard, plain text only.

#include <memory>
#include <string>

namespace zuv::platform {

class Clipboard {
  public:
    virtual ~Clipboard() = default;

    // The clipboard's plain text; empty when it holds none.
    [[nodiscard]] virtual std::string text() const = 0;
    // Replaces everything on the clipboard (images, files, rich text) by one
    // plain-text string.
    virtual void setText(const std::string& text) = 0;
};

// The application's clipboard (QClipboard); needs the application object.
std::unique_ptr<Clipboard> makeQtClipboard();

}  // namespace zuv::platform
