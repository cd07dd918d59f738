#pragma once

// One embedded browser page as the web view drives it. The web engine module
// makes it (so nothing of the engine loads before the first web view); the
// host owns its widget and may destroy it first, after which every call is a
// no-op and nothing is reported. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include <QString>
#include <QUrl>
#include <QVariant>

class QWidget;

namespace zuv::ui {

struct WebPageEvents {
    std::function<void()> finished;
    // After the page committed (an HTTP error page, a failure while showing).
    std::function<void(const std::string& error)> failed;
    // Before anything was shown: no connection, a refused scheme or
    // certificate, a timeout.
    std::function<void(const std::string& error)> provisionallyFailed;
};

class WebPage {
  public:
    virtual ~WebPage() = default;

    // The page's widget, or null once the host has destroyed it.
    virtual QWidget* widget() = 0;
    // Replaces the receivers of navigation results; empty ones clear them.
    virtual void setEvents(WebPageEvents events) = 0;
    virtual void setGestures(bool backForward, bool magnification) = 0;

    // Loads with the page's load timeout.
    virtual void load(const QUrl& url) = 0;
    virtual void loadHtml(const QString& html, const std::optional<QUrl>& baseUrl) = 0;
    // What the page shows now: its address, the base address of its HTML
    // text ("about:blank" without one), or none before anything was loaded.
    virtual std::optional<QUrl> currentUrl() const = 0;
    virtual void reload() = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void stopLoading() = 0;

    // `done` gets the script's value (invalid for none) or the error text.
    using ScriptDone =
        std::function<void(const QVariant& value, const std::optional<std::string>& error)>;
    virtual void evaluate(const QString& script, ScriptDone done) = 0;
};

// The module's one entry point, by this name.
using MakeWebPage = WebPage* (*)(int loadTimeoutMs);
inline constexpr const char* kMakeWebPageSymbol = "zuvMakeWebPage";

}  // namespace zuv::ui
