#include "platform/system/AutostartEntry.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string_view>

#include "platform/system/AtomicFile.h"
#include "platform/system/SafeFileName.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string quoteArgument(const std::string& argument) {
    std::string out;
    for (const char c : argument) {
        if (c == '%') {
            out += "%%";
            continue;
        }
        out.push_back(c);
    }
    if (!argument.empty() && argument.find_first_of(kReservedInExec) == std::string::npos) {
        return out;
    }
    std::string quoted = "\"";
    for (const char c : out) {
        if (kEscapedInQuotes.find(c) != std::string_view::npos) quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

// The escapes every string value of a desktop entry goes through.
std::string escapeValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Hidden=true in the main group means the entry is switched off.
bool isHidden(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(in, line)) {
        const auto text = trim(line);
        if (text.starts_with('[')) {
            inMainGroup = text == "[Desktop Entry]";
            continue;
        }
        const auto equals = text.find('=');
        if (!inMainGroup || equals == std::string_view::npos) continue;
        if (trim(text.substr(0, equals)) == "Hidden")
            return trim(text.substr(equals + 1)) == "true";
    }
    return false;
}

}  // namespace

std::string desktopExecValue(const std::vector<std::string>& command) {
    std::string joined;
    for (const auto& argument : command) {
        if (!joined.empty()) joined.push_back(' ');
        joined += quoteArgument(argument);
    }
    return escapeValue(joined);
}

AutostartEntry::AutostartEntry(fs::path configHome, const std::string& fileStem,
                               std::string displayName, std::vector<std::string> command)
    : file_(std::move(configHome) / "autostart" / (safeFileStem(fileStem) + ".desktop")),
      displayName_(std::move(displayName)),
      command_(std::move(command)) {}

LoginItemStatus AutostartEntry::status() const {
    std::error_code error;
    if (!fs::is_regular_file(file_, error) || isHidden(file_))
        return LoginItemStatus::NotRegistered;
    return LoginItemStatus::Enabled;
}

std::error_code AutostartEntry::enable() const {
    const std::string content =
        "[Desktop Entry]\nType=Application\nName=" + escapeValue(displayName_) +
        "\nExec=" + desktopExecValue(command_) + "\n";
    return writeFileAtomically(file_, content, 0644);
}

std::error_code AutostartEntry::disable() const {
    // An entry that is not there is as disabled as it gets.
    if (::unlink(file_.c_str()) != 0 && errno != ENOENT) return {errno, std::generic_category()};
    return {};
}

}  // namespace zuv::platform
