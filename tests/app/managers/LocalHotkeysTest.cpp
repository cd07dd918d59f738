// The hotkey manager on the real Qt monitors, offscreen: a registered
// combination pressed in our own window is reported once and swallowed
// before the focused field sees it; other keys type as usual.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <sstream>
#include <string>
#include <vector>

#include "app/managers/HotkeyManager.h"
#include "platform/desktop/QtKeyMonitors.h"
#include "support/WidgetsApp.h"

namespace zuv {
namespace {

void type(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
}

TEST(LocalHotkeys, AMatchInOurWindowIsReportedOnceAndNeverReachesTheField) {
    if (!testing::ensureWidgetsApplication()) GTEST_SKIP() << "needs QApplication";
    std::ostringstream out;
    HotkeyManager manager(std::make_shared<platform::QtKeyMonitors>(out), out);
    std::vector<std::string> triggered;
    manager.setHotkeyHandler([&triggered](const std::string& c) { triggered.push_back(c); });
    manager.updateHotkeys({"cmd+shift+k", "k"});

    QLineEdit field;
    field.show();
    field.setFocus();
    type(field, Qt::Key_K, Qt::MetaModifier | Qt::ShiftModifier, "K");
    type(field, Qt::Key_K, Qt::NoModifier, "k");
    type(field, Qt::Key_A, Qt::NoModifier, "a");
    type(field, Qt::Key_K, Qt::ControlModifier, "\x0b");
    EXPECT_EQ(triggered, (std::vector<std::string>{"cmd+shift+k", "k"}));
    EXPECT_EQ(field.text(), "a");

    // Without hotkeys the keys type again.
    manager.updateHotkeys({});
    type(field, Qt::Key_K, Qt::NoModifier, "k");
    EXPECT_EQ(field.text(), "ak");
}

}  // namespace
}  // namespace zuv
