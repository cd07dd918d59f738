#include "ui/StatusBarMenu.h"

#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/StatusBarImages.h"
#include "ui/StatusBarSizes.h"
#include "ui/rendering/DynamicView.h"

#include "kit/host/ViewHost.h"
#include "kit/values/LiteralText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

namespace zuv::ui {
namespace {

// Takes every click of a custom row: the views inside report nothing, a
// release anywhere on the row is one tap, which closes the open menus.
class RowTapFilter final : public QObject {
  public:
    RowTapFilter(QAction& action, std::string id, std::function<void(const std::string&)> onTap)
        : QObject(&action), action_(action), id_(std::move(id)), onTap_(std::move(onTap)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            case QEvent::MouseButtonRelease:
                if (action_.isEnabled() &&
                    static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    tap();
                }
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    void tap() {
        if (onTap_) onTap_(id_);
        // Close the whole chain of open menus, submenus first.
        for (int guard = 0; guard < 64; ++guard) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) break;
            popup->close();
        }
    }

    QAction& action_;
    std::string id_;
    std::function<void(const std::string&)> onTap_;
};

QIcon mixedStateIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRectF(4, 7, 8, 2), QColor(Qt::black));
    painter.end();
    return QIcon(pixmap);
}

// Qt flips a checkable action on every trigger; only a new menu from the
// driver may change an item's state.
void holdCheckMark(QAction& action) {
    action.setCheckable(true);
    action.setChecked(true);
    QObject::connect(&action, &QAction::toggled, &action, [&action](bool checked) {
        if (!checked) action.setChecked(true);
    });
}

void applyState(QAction& action, const std::string& state) {
    action.setProperty(kMenuItemStateProperty, QString::fromStdString(state));
    if (state == "on") {
        holdCheckMark(action);
    } else if (state == "mixed") {
        // Menus here have no mixed check mark: a dash stands in for it.
        action.setIcon(mixedStateIcon());
    }
}

QWidgetAction* customRow(QMenu& menu, const message::MenuItemConfig& item,
                         const MenuHandlers& handlers) {
    auto* action = new QWidgetAction(&menu);
    auto* host = new kit::ViewHost();
    const double height =
        clampedLength(item.height.value_or(kMenuRowDefaultHeight), kMenuRowDefaultHeight);
    host->setFixedSize(kMenuRowWidth, int(std::lround(height)));
    // Events of the views inside a row go nowhere: only the row's tap counts.
    host->render(DynamicView(*item.content, EventCallback{}).body());
    host->installEventFilter(new RowTapFilter(*action, item.id, handlers.rowTapped));
    action->setDefaultWidget(host);
    return action;
}

QAction* menuItem(QMenu& menu, const message::MenuItemConfig& item, const MenuHandlers& handlers) {
    const bool hasSubmenu = item.children && !item.children->empty();
    QAction* action = item.content ? customRow(menu, item, handlers) : new QAction(&menu);
    const QString title = kit::literalText(item.title.value_or(""));
    action->setText(title);
    action->setProperty(kMenuItemIdProperty, QString::fromStdString(item.id));
    action->setProperty(kMenuItemTitleProperty, QString::fromStdString(item.title.value_or("")));
    const Shortcut shortcut = parseShortcut(item.shortcut);
    action->setShortcut(keySequence(shortcut));
    // The shortcut is shown, never grabbed: the menu is not in a focused window.
    action->setShortcutContext(Qt::WidgetShortcut);
    if (!item.content) {
        if (item.icon) action->setIcon(menuIcon(*item.icon));
        if (item.state) applyState(*action, *item.state);
        if (item.badge) {
            QString text = title + "\t" + kit::literalText(*item.badge);
            if (!action->shortcut().isEmpty()) {
                text += "  " + action->shortcut().toString(QKeySequence::NativeText);
            }
            action->setText(text);
        }
    }
    if (item.enabled == false) action->setEnabled(false);
    if (hasSubmenu) {
        std::unique_ptr<QMenu> submenu = buildSubmenu(*item.children, handlers);
        submenu->setParent(&menu, submenu->windowFlags());
        action->setMenu(submenu.release());
    } else if (!item.content) {
        QObject::connect(action, &QAction::triggered, &menu, [action, chosen = handlers.chosen] {
            if (chosen) chosen(*action);
        });
    }
    return action;
}

}  // namespace

Shortcut parseShortcut(const std::optional<std::string>& text) {
    Shortcut shortcut;
    if (!text) return shortcut;
    const std::string lowered = lowercased(*text);
    std::size_t start = 0;
    while (start <= lowered.size()) {
        const std::size_t plus = lowered.find('+', start);
        const std::string part =
            lowered.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (part == "cmd" || part == "command") {
            shortcut.command = true;
        } else if (part == "shift") {
            shortcut.shift = true;
        } else if (part == "opt" || part == "option" || part == "alt") {
            shortcut.option = true;
        } else if (part == "ctrl" || part == "control") {
            shortcut.control = true;
        } else if (!part.empty()) {
            shortcut.key = part;
        }
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return shortcut;
}

QKeySequence keySequence(const Shortcut& shortcut) {
    if (shortcut.key.empty()) return {};
    QString text;
    if (shortcut.command) text += "Ctrl+";
    if (shortcut.control) text += "Meta+";
    if (shortcut.option) text += "Alt+";
    if (shortcut.shift) text += "Shift+";
    text += QString::fromStdString(shortcut.key).toUpper();
    return QKeySequence(text, QKeySequence::PortableText);
}

std::unique_ptr<QMenu> buildSubmenu(const std::vector<message::MenuItemConfig>& items,
                                    const MenuHandlers& handlers) {
    auto menu = std::make_unique<QMenu>();
    for (const auto& item : items) {
        if (item.divider == true) {
            menu->addSeparator();
        } else {
            menu->addAction(menuItem(*menu, item, handlers));
        }
    }
    return menu;
}

}  // namespace zuv::ui
