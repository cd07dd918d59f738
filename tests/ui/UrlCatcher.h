#pragma once

// Stands in for the desktop's handlers of some schemes while it lives: what
// would have been opened is recorded instead.

#include <initializer_list>
#include <string>
#include <vector>

#include <QObject>
#include <QUrl>

namespace zuv::ui::testing {

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    explicit UrlCatcher(std::initializer_list<const char*> schemes);
    ~UrlCatcher() override;

    std::vector<std::string> opened;

  public slots:
    void open(const QUrl& url);

  private:
    std::vector<const char*> schemes_;
};

}  // namespace zuv::ui::testing
