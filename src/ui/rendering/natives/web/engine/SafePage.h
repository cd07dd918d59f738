#pragma once

// A page that goes only where it may: navigations to schemes other than
// http, https, file, data and about are refused (the load then stops at that
// address), pop-ups are ignored, permission requests denied and bad
// certificates rejected.

#include <QWebEnginePage>

namespace zuv::ui::engine {

class SafePage : public QWebEnginePage {
  public:
    explicit SafePage(QObject* parent);

    static bool allowsScheme(const QString& scheme);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace zuv::ui::engine
