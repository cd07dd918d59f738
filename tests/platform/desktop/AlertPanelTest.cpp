#include "platform/desktop/AlertPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace zuv::platform {
namespace {

TEST(AlertPanelTest, ShowsACriticalAlertThatReturnsWhenItsButtonIsPressed) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        GTEST_SKIP() << "needs the widget application object";
    }
    QString text;
    QString informative;
    QString button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;  // not shown yet
        answer.stop();
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        ASSERT_EQ(box->buttons().size(), 1);
        button = box->buttons().first()->text();
        box->buttons().first()->click();
    });
    answer.start(10);
    makeQtAlertPanel()->runCritical(
        {"Failed to Start Application", "Python exited with error code: 1\nCheck the log", "Quit"});
    EXPECT_EQ(text, "Failed to Start Application");
    EXPECT_EQ(informative, "Python exited with error code: 1\nCheck the log");
    EXPECT_EQ(button, "Quit");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace zuv::platform
