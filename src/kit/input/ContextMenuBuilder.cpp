#include "kit/input/ContextMenuBuilder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QWidgetAction>
#include <algorithm>

#include "kit/layout/LayoutEngine.h"
#include "kit/paint/ViewPainter.h"
#include "kit/values/LiteralText.h"

namespace zuv::kit {
namespace {

constexpr double kIconSide = 16;
constexpr double kMaxItemSide = 600;

// An item with its wrappers peeled off, and the environment they leave it in.
struct Item {
    const View* core;
    Environment environment;
};

Item peel(const View& view, Environment environment) {
    const View* core = &view;
    while (isWrapper(core->kind()) && !core->data().children.empty()) {
        if (core->kind() == ViewKind::Environment)
            environment = core->data().as<EnvironmentWrapper>().patch.applied(environment);
        core = &core->data().content();
    }
    return {core, environment};
}

// The first view of `kind` in a label, depth first, slots included.
const View* firstOf(const View& view, ViewKind kind) {
    if (view.kind() == kind) return &view;
    for (const auto& child : view.data().children)
        if (const View* found = firstOf(child, kind)) return found;
    for (const auto& slot : view.data().slotViews)
        if (const View* found = firstOf(slot.view, kind)) return found;
    return nullptr;
}

// The text for a menu item, every "&" shown as it is.
QString plainText(const View& text) {
    std::string joined;
    for (const auto& run : text.data().as<TextContent>().runs) joined += run.text;
    return literalText(joined);
}

double deviceRatio() {
    const auto* app = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

QPixmap drawn(const View& view, QSizeF size, const Environment& environment) {
    const double ratio = deviceRatio();
    QPixmap pixmap = QPixmap::fromImage(renderToImage(view, size, environment, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void addButton(QMenu& menu, const Item& item, const MenuActionRunner& runner) {
    const View* label = item.core->data().slot(SlotName::Label);
    const View* text = label ? firstOf(*label, ViewKind::Text) : nullptr;
    QAction* action = menu.addAction(text ? plainText(*text) : QString());
    if (const View* image = label ? firstOf(*label, ViewKind::Image) : nullptr) {
        action->setIcon(QIcon(drawn(*image, {kIconSide, kIconSide}, item.environment)));
    }
    action->setEnabled(!item.environment.disabled);
    const auto run = item.core->data().as<ButtonContent>().action;
    QObject::connect(action, &QAction::triggered, action, [run, runner] {
        if (!run) return;
        if (runner) {
            runner(run);
        } else {
            run();
        }
    });
}

void addDrawing(QMenu& menu, const View& view, const Environment& environment, bool enabled) {
    const QSizeF ideal = LayoutEngine(environment).sizeThatFits(view, {});
    const QSizeF size(std::clamp(ideal.width(), 1.0, kMaxItemSide),
                      std::clamp(ideal.height(), 1.0, kMaxItemSide));
    auto* label = new QLabel;
    label->setPixmap(drawn(view, size, environment));
    auto* action = new QWidgetAction(&menu);
    action->setDefaultWidget(label);
    action->setEnabled(enabled);
    menu.addAction(action);
}

}  // namespace

std::vector<View> contextMenuItems(const ViewData& wrapper) {
    std::vector<View> items;
    for (const auto& slot : wrapper.slotViews)
        if (slot.name == SlotName::MenuItem) items.push_back(slot.view);
    return items;
}

std::unique_ptr<QMenu> buildContextMenu(const std::vector<View>& items,
                                        const Environment& environment, QWidget* parent,
                                        MenuActionRunner runner) {
    auto menu = std::make_unique<QMenu>(parent);
    for (const View& view : items) {
        const Item item = peel(view, environment);
        switch (item.core->kind()) {
            case ViewKind::Divider:
                menu->addSeparator();
                break;
            case ViewKind::Button:
                addButton(*menu, item, runner);
                break;
            case ViewKind::Text:
                menu->addAction(plainText(*item.core))->setEnabled(false);
                break;
            default:
                addDrawing(*menu, view, environment, !item.environment.disabled);
                break;
        }
    }
    return menu;
}

}  // namespace zuv::kit
