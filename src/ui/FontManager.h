#pragma once

// The driver's own fonts: local files registered in place, http(s) fonts
// downloaded once into a "zuv-fonts" cache folder, each registered for this
// process only, and custom names mapped to the family read from the file.
// Main thread only. Lines go to the given stream, each starting "[FontManager] ".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app/core/FontHost.h"
#include "platform/desktop/FontFiles.h"
#include "platform/system/HttpFetcher.h"

namespace zuv::ui {

// How font files are registered and fetched; tests swap the fetcher.
struct FontBackends {
    using Registrar = std::function<platform::FontRegistration(const std::string& path)>;
    using Fetcher = std::function<void(const std::string& address, platform::FetchLimits,
                                       std::function<void(platform::FetchResult)>)>;
    Registrar registerFile = platform::registerApplicationFont;
    Fetcher fetch = platform::fetch;
};

class FontManager : public FontHost {
  public:
    using Registrar = FontBackends::Registrar;
    using Fetcher = FontBackends::Fetcher;

    // The process-wide one: the cache folder under $XDG_CACHE_HOME (else ~/.cache).
    static FontManager& shared();

    FontManager(std::filesystem::path cacheDirectory, std::ostream& out,
                FontBackends backends = {});

    void registerFonts(const std::map<std::string, std::string>& fonts) override;
    // True when the file is registered, now or earlier.
    bool registerFont(const std::string& path);
    // The family a custom name stands for, else the name itself.
    [[nodiscard]] std::string resolvedFontName(const std::string& name) const;
    // How many files were registered so far: fonts looked up by name may
    // resolve differently once it grows.
    [[nodiscard]] std::uint64_t registrations() const { return registrations_; }

    // Called after a downloaded font was registered, so what is shown can be
    // drawn again with it.
    void setOnFontsChanged(std::function<void()> callback) {
        onFontsChanged_ = std::move(callback);
    }

  private:
    void registerFontFromURL(const std::string& name, const std::string& address);
    void finishDownload(const std::string& name, const std::filesystem::path& cacheFile,
                        const platform::FetchResult& result);
    bool registerFontFile(const std::string& path, const std::string& customName);
    void say(const std::string& text) const;
    void sayNotLoadable(const std::string& path) const;

    std::filesystem::path cacheDirectory_;
    std::ostream& out_;
    FontBackends backends_;
    std::set<std::string> registeredPaths_;
    std::map<std::string, std::string> fontNameMapping_;
    std::set<std::string> downloading_;  // cache files with a download under way
    std::uint64_t registrations_ = 0;
    std::function<void()> onFontsChanged_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();  // downloads answer only while alive
};

}  // namespace zuv::ui
