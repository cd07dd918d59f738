#pragma once

// Pictures at http(s) addresses, fetched through one network manager with a
// disk cache. Asking for an address the first time starts its download and
// answers "loading"; once it settles `onSettled` is called and later asks
// answer the picture or the failure. A failure is kept for `retryAfter`, or
// until `retryFailures`, so trees rebuilt meanwhile show the failure instead
// of fetching again. Each address asked for is an input of the build under
// way (BuildInputs.h): a description showing it is reused only while the
// address would answer the same. Main thread only; needs an application object.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/rendering/builders/images/Pictures.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace zuv::ui {

class RemotePictures {
  public:
    struct Settings {
        std::filesystem::path diskCache;
        PictureLimits limits;
        std::chrono::milliseconds timeout{30'000};
        std::chrono::milliseconds retryAfter{30'000};
        std::size_t capacity = 64;  // settled addresses kept
        std::int64_t budgetBytes = kPictureCacheBytes;
    };

    enum class Phase { Loading, Loaded, Failed };
    struct State {
        Phase phase = Phase::Loading;
        Picture picture;  // when loaded
    };

    RemotePictures(Settings settings, std::function<void()> onSettled);
    ~RemotePictures();
    RemotePictures(const RemotePictures&) = delete;
    RemotePictures& operator=(const RemotePictures&) = delete;

    // The process's one: cached under $XDG_CACHE_HOME (else ~/.cache)
    // "zuv-images"; a settled download asks for the tree to be rendered again.
    static RemotePictures& shared();

    State picture(const std::string& address);
    // Failures so far are fetched again when next asked for (a new tree came).
    void retryFailures();

  private:
    class Input;
    struct Entry {
        State state;
        std::chrono::steady_clock::time_point settledAt;
        std::uint64_t used = 0;
        bool retry = false;  // a failure to fetch again when next asked for
    };
    // Whether asking for `address` now would answer `state` without fetching.
    bool answers(const std::string& address, const State& state) const;
    void start(const std::string& address);
    void settle(const std::string& address, PictureResult result);
    // Settled addresses beyond the capacity or the budget, oldest first; never `kept`.
    void forgetOldest(const std::string& kept);

    Settings settings_;
    std::function<void()> onSettled_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::map<std::string, Entry> entries_;
    std::int64_t heldBytes_ = 0;
    std::uint64_t clock_ = 0;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();  // inputs ask only while alive
};

}  // namespace zuv::ui
