// The host's own input: clicks and drags on painted controls, hover regions,
// the wheel, drops and tooltips.

#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

#include "platform/views/Host/HitTest.h"
#include "platform/views/Host/Scrolling.h"
#include "platform/views/Host/ViewHost.h"

namespace zuv::platform::views {
namespace {

// Files as their paths, other links as absolute addresses, else the text.
std::vector<std::string> dropItems(const QMimeData& data) {
    std::vector<std::string> items;
    for (const QUrl& url : data.urls()) {
        items.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString());
    }
    if (items.empty() && data.hasText() && !data.text().isEmpty()) {
        items.push_back(data.text().toStdString());
    }
    return items;
}

}  // namespace

void ViewHost::updateHover(std::optional<QPointF> at) {
    std::vector<LiveNode*> under;
    if (at) {
        for (const Hit& hit : hitPath(placed_, *at)) {
            if (hit.view->kind() != ViewKind::Hover) continue;
            if (LiveNode* node = liveOf(*hit.view)) under.push_back(node);
        }
    }
    struct Change {
        std::weak_ptr<const bool> alive;
        LiveNode* node;
        bool inside;
    };
    std::vector<Change> changes;
    for (LiveNode* node : hovered_) {
        if (std::find(under.begin(), under.end(), node) == under.end()) {
            changes.push_back({node->alive, node, false});
        }
    }
    for (LiveNode* node : under) {
        if (!node->hovered) changes.push_back({node->alive, node, true});
    }
    hovered_ = under;
    // Entering and leaving each report on their own; a report may re-render.
    for (const Change& change : changes) {
        if (change.alive.expired()) continue;
        change.node->hovered = change.inside;
        if (const auto onHover = change.node->view.data().as<HoverWrapper>().onHover) {
            report([onHover, inside = change.inside] { onHover(inside); });
        }
    }
}

bool ViewHost::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const LiveNode* node = innermost(help->pos(), ViewKind::Tooltip)) {
        QToolTip::showText(help->globalPos(),
                           QString::fromStdString(node->view.data().as<TooltipWrapper>().text),
                           this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ViewHost::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    drag_ = pressControl(hitPath(placed_, at), index_, at);
}

void ViewHost::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (drag_.slider && (event->buttons() & Qt::LeftButton)) dragSlider(drag_, at);
    updateHover(at);
}

void ViewHost::mouseReleaseEvent(QMouseEvent*) {
    drag_ = {};
}

void ViewHost::leaveEvent(QEvent*) {
    updateHover(std::nullopt);
}

void ViewHost::wheelEvent(QWheelEvent* event) {
    // Without pixel deltas, one notch of 15° scrolls 20 points.
    const QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120 * 20
                                                       : QPointF(event->pixelDelta());
    const auto path = hitPath(placed_, event->position());
    for (auto hit = path.rbegin(); hit != path.rend(); ++hit) {
        LiveNode* node = isScroller(hit->view->kind()) ? liveOf(*hit->view) : nullptr;
        if (!node) continue;
        const QPointF moved = clampedScrollOffset(*hit->view, node->scrollOffset - delta);
        if (moved == node->scrollOffset) continue;
        node->scrollOffset = moved;
        refresh();
        event->accept();
        return;
    }
    event->ignore();
}

void ViewHost::dragEnterEvent(QDragEnterEvent* event) {
    if (innermost(event->position(), ViewKind::Drop)) event->acceptProposedAction();
}

void ViewHost::dragMoveEvent(QDragMoveEvent* event) {
    if (innermost(event->position(), ViewKind::Drop)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ViewHost::dropEvent(QDropEvent* event) {
    LiveNode* node = innermost(event->position(), ViewKind::Drop);
    if (!node) return event->ignore();
    event->acceptProposedAction();
    const auto items = dropItems(*event->mimeData());
    const auto onDrop = node->view.data().as<DropWrapper>().onDrop;
    if (!items.empty() && onDrop) report([onDrop, items] { onDrop(items); });
}

}  // namespace zuv::platform::views
