// A small program that puts our status item and popover on whatever desktop
// it runs on and prints what happens, one line per event, for the desktop
// tests to read:
//
//   geometry X Y W H            the tray gave the icon a place
//   activated | context         the tray's primary click / context request
//   opened X Y W H screen X Y W H [exposed]
//   declined                    an open that followed a dismissal
//   closed                      the popover closed (once per close)
//   menu X Y W H                the right-click menu is on screen
//   chosen TITLE                a menu item was chosen
//
// ZUV_PROBE_SHOTS=<folder> saves popover.png and menu.png of the whole screen
// before the line that announces them.
// ZUV_PROBE_OPEN_AFTER_MS opens the popover by itself; ZUV_PROBE_FOCUS_AFTER_MS
// after the "opened" line shows and activates another window (focus loss) and
// says "other shown".

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/desktop/tray/DesktopPopoverWindow.h"
#include "platform/desktop/tray/TrayStatusItem.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString text(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void screenshot(const char* name) {
    const QString folder = qEnvironmentVariable("ZUV_PROBE_SHOTS");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || screen == nullptr) return;
    screen->grabWindow(0).save(folder + QLatin1Char('/') + QLatin1String(name));
}

std::optional<int> msFromEnvironment(const char* name) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A disc in the panel's colour.
zuv::platform::StatusImage probeImage() {
    return {QSizeF(22, 22), [](QPainter& painter, const QRectF& bounds, const QColor& fg) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(fg);
                painter.drawEllipse(bounds.adjusted(3, 3, -3, -3));
            }};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    using namespace zuv::platform;

    auto item = makeTrayStatusItem();
    auto popover = makeDesktopPopoverWindow();
    auto* content = new QLabel(QStringLiteral("Popover content"));
    content->setAlignment(Qt::AlignCenter);
    content->setStyleSheet(QStringLiteral("background:#2d6cdf;color:white;font-size:20px;"));
    popover->setContent(content);
    popover->setContentSize(QSize(260, 180));
    popover->setOnClosed([] { say(QStringLiteral("closed")); });

    QMenu menu;
    for (const char* title : {"First", "Second"}) {
        QObject::connect(menu.addAction(QString::fromLatin1(title)), &QAction::triggered, &menu,
                         [title] { say(QStringLiteral("chosen ") + QLatin1String(title)); });
    }
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        QTimer::singleShot(300, &menu, [&menu] {
            screenshot("menu.png");
            say(QStringLiteral("menu ") + text(menu.geometry()));
        });
    });
    item->setMenu(&menu);
    item->setImage(probeImage());
    item->setTitle(QStringLiteral("Zuv probe"));
    item->setToolTip(QStringLiteral("Zuv probe"));

    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(200, 100);
    const auto focusAfter = msFromEnvironment("ZUV_PROBE_FOCUS_AFTER_MS");
    auto showOther = [&] {
        other.show();
        other.activateWindow();
        say(QStringLiteral("other shown"));
    };

    auto toggle = [&] {
        if (popover->isOpen()) {
            popover->close();
            return;
        }
        if (!popover->open(item->geometry())) {
            say(QStringLiteral("declined"));
            return;
        }
        QTimer::singleShot(300, &app, [&] {
            auto* window = dynamic_cast<QWidget*>(popover.get());
            if (window == nullptr || !window->isVisible()) return;
            QScreen* screen = window->screen();
            screenshot("popover.png");
            const bool exposed = window->windowHandle() && window->windowHandle()->isExposed();
            say(QStringLiteral("opened ") + text(window->frameGeometry()) +
                QStringLiteral(" screen ") + text(screen ? screen->geometry() : QRect()) +
                (exposed ? QStringLiteral(" exposed") : QString()));
            if (focusAfter) QTimer::singleShot(*focusAfter, &app, showOther);
        });
    };
    item->setHandlers({[&] {
                           say(QStringLiteral("activated"));
                           toggle();
                       },
                       [&](std::optional<QPoint> at) {
                           say(QStringLiteral("context"));
                           item->popUpMenu(menu, at);
                       }});

    QTimer geometryWatch;
    QRect lastGeometry;
    QObject::connect(&geometryWatch, &QTimer::timeout, &app, [&] {
        const auto place = item->geometry();
        if (place && *place != lastGeometry) {
            lastGeometry = *place;
            say(QStringLiteral("geometry ") + text(*place));
        }
    });
    geometryWatch.start(100);

    if (const auto after = msFromEnvironment("ZUV_PROBE_OPEN_AFTER_MS")) {
        QTimer::singleShot(*after, &app, toggle);
    }
    say(QStringLiteral("started on ") + QGuiApplication::platformName());
    return QApplication::exec();
}
