#include "ui/FontManager.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <system_error>

#include "platform/system/AtomicFile.h"
#include "platform/system/SafeFileName.h"
#include "utils/DebugPrint.h"

namespace zuv::ui {
namespace {

constexpr std::string_view kPrefix = "[FontManager] ";

std::filesystem::path userCacheDirectory() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache";
    }
    return std::filesystem::temp_directory_path();
}

bool isRemote(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

// The address's last path component, made safe to name a file in the cache
// folder: no separator, no "." or "..", never empty.
std::string cacheFileName(const std::string& lastComponent) {
    std::string name = platform::safeFileStem(lastComponent);
    if (name.empty() || name == "." || name == "..") name = "font";
    return name;
}

}  // namespace

FontManager& FontManager::shared() {
    static FontManager manager(userCacheDirectory() / "zuv-fonts", std::cout);
    return manager;
}

FontManager::FontManager(std::filesystem::path cacheDirectory, std::ostream& out,
                         FontBackends backends)
    : cacheDirectory_(std::move(cacheDirectory)), out_(out), backends_(std::move(backends)) {}

void FontManager::registerFonts(const std::map<std::string, std::string>& fonts) {
    for (const auto& [name, source] : fonts) {
        if (isRemote(source)) {
            registerFontFromURL(name, source);
            continue;
        }
        if (registeredPaths_.contains(source)) continue;
        std::error_code error;
        if (!std::filesystem::exists(source, error)) {
            say("Font file not found: " + source);
            continue;
        }
        if (registerFontFile(source, name)) registeredPaths_.insert(source);
    }
}

void FontManager::registerFontFromURL(const std::string& name, const std::string& address) {
    const auto component = platform::lastPathComponentOf(address);
    if (!component) {
        say("Invalid URL: " + address);
        return;
    }
    const std::filesystem::path cacheFile = cacheDirectory_ / cacheFileName(*component);
    const std::string cachePath = cacheFile.string();
    std::error_code error;
    if (std::filesystem::is_regular_file(cacheFile, error)) {
        if (!registeredPaths_.contains(cachePath) && registerFontFile(cachePath, name)) {
            registeredPaths_.insert(cachePath);
        }
        return;
    }
    // A second render naming the same file while it downloads waits for that download.
    if (!downloading_.insert(cachePath).second) return;
    say("Downloading font from: " + address);
    backends_.fetch(address, platform::FetchLimits{},
                    [this, alive = std::weak_ptr<int>(lifetime_), name,
                     cacheFile](const platform::FetchResult& result) {
                        if (alive.lock()) finishDownload(name, cacheFile, result);
                    });
}

void FontManager::finishDownload(const std::string& name, const std::filesystem::path& cacheFile,
                                 const platform::FetchResult& result) {
    const std::string cachePath = cacheFile.string();
    downloading_.erase(cachePath);
    const auto failed = [&](const std::string& why) { say("Failed to download font: " + why); };
    if (!result.data) return failed(result.error);
    if (const auto error = platform::writeFileAtomically(cacheFile, *result.data, 0600)) {
        return failed(error.message());
    }
    say("Font cached at: " + cachePath);
    if (!registerFontFile(cachePath, name)) return;
    registeredPaths_.insert(cachePath);
    if (onFontsChanged_) onFontsChanged_();
}

void FontManager::say(const std::string& text) const {
    plainPrintTo(out_, std::string(kPrefix) + text);
}

// Qt gives no reason why a file is refused.
void FontManager::sayNotLoadable(const std::string& path) const {
    say("Failed to register font: " + path + " is not a font this system can load");
}

bool FontManager::registerFontFile(const std::string& path, const std::string& customName) {
    const auto registration = backends_.registerFile(path);
    if (!registration.registered) {
        sayNotLoadable(path);
        return false;
    }
    ++registrations_;
    if (registration.family) {
        fontNameMapping_[customName] = *registration.family;
        say("Registered '" + customName + "' -> '" + *registration.family + "' from " + path);
    } else {
        fontNameMapping_[customName] = customName;
        say("Registered '" + customName + "' from " + path);
    }
    return true;
}

bool FontManager::registerFont(const std::string& path) {
    if (registeredPaths_.contains(path)) return true;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        say("Font file not found: " + path);
        return false;
    }
    if (!backends_.registerFile(path).registered) {
        sayNotLoadable(path);
        return false;
    }
    ++registrations_;
    registeredPaths_.insert(path);
    say("Successfully registered font: " + path);
    return true;
}

std::string FontManager::resolvedFontName(const std::string& name) const {
    const auto found = fontNameMapping_.find(name);
    return found != fontNameMapping_.end() ? found->second : name;
}

}  // namespace zuv::ui
