#pragma once

// A page that goes only where it may: navigations to schemes other than
// http, https, file, data and about are refused (and reported), pop-ups are
// ignored, permission requests denied and bad certificates rejected.

#include <functional>
#include <string>

#include <QWebEnginePage>

namespace zuv::ui::engine {

class SafePage : public QWebEnginePage {
  public:
    // `refused` gets the reason of every navigation turned away.
    SafePage(QObject* parent, std::function<void(const std::string&)> refused);

    static bool allowsScheme(const QString& scheme);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

  private:
    std::function<void(const std::string&)> refused_;
};

}  // namespace zuv::ui::engine
