#pragma once

// The desktop's light or dark preference. Read from the Settings portal's
// "color-scheme" (org.freedesktop.appearance), else from the GSettings key
// org.gnome.desktop.interface color-scheme; switched through that GSettings
// key with the gsettings program run from an argument vector.

#include <optional>
#include <string>

#include <QDBusConnection>
#include <QProcessEnvironment>

namespace zuv::platform {

struct ColorScheme {
    bool isDark = false;
    std::string name;  // "prefer-dark", "prefer-light" or "default"
};

struct SchemeChange {
    bool success = false;
    std::optional<std::string> errorMessage;  // what gsettings reported
};

class Appearance {
  public:
    // `gsettingsEnvironment` is the environment gsettings runs in (its
    // backend and config home).
    Appearance(QDBusConnection sessionBus, QProcessEnvironment gsettingsEnvironment);

    [[nodiscard]] ColorScheme colorScheme() const;
    [[nodiscard]] SchemeChange setDark(bool dark) const;

  private:
    [[nodiscard]] std::optional<ColorScheme> fromPortal() const;
    [[nodiscard]] std::optional<ColorScheme> fromGSettings() const;

    QDBusConnection bus_;
    QProcessEnvironment environment_;
};

}  // namespace zuv::platform
