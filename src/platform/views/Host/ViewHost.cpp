#include "platform/views/Host/ViewHost.h"

#include <QPainter>

#include "platform/views/Host/HitTest.h"
#include "platform/views/Host/HostPainter.h"
#include "platform/views/Host/NativeWidget.h"
#include "platform/views/Host/Reconciler.h"
#include "platform/views/Host/Scrolling.h"
#include "platform/views/Layout/LayoutEngine.h"

namespace zuv::platform::views {
namespace {

template <class Visit>
void forEachNode(LiveNode& node, const Visit& visit) {
    visit(node);
    for (auto& child : node.children) forEachNode(*child, visit);
    for (auto& slot : node.slotNodes) forEachNode(*slot, visit);
}

}  // namespace

ViewHost::ViewHost(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAcceptDrops(true);
}

ViewHost::~ViewHost() = default;

void ViewHost::render(const View& view) {
    Reconciler reconciler(*this);
    root_ = reconciler.reconcile(std::move(root_), view);
    refresh();
    for (const auto& send : reconciler.takeReports()) report(send);
}

void ViewHost::setEnvironment(const Environment& environment) {
    environment_ = environment;
    refresh();
}

void ViewHost::refresh() {
    index_.clear();
    std::vector<LiveNode*> natives;
    if (root_) {
        forEachNode(*root_, [&natives](LiveNode& node) {
            node.placed = nullptr;
            if (node.native) natives.push_back(&node);
        });
    }
    const View shown = root_ ? foldLocalState(*root_, index_) : View();
    placed_ = LayoutEngine(environment_).layout(shown, QSizeF(size()));
    bind(placed_, {0, 0}, QRectF(rect()));
    for (LiveNode* node : natives) {
        if (!node->placed) node->native->place(nullptr, {}, {});
    }
    update();
}

void ViewHost::bind(PlacedView& placed, QPointF shift, QRectF visible) {
    LiveNode* node = liveOf(placed);
    if (node) {
        node->placed = &placed;
        if (isScroller(placed.kind())) {
            node->scrollOffset = clampedScrollOffset(placed, node->scrollOffset);
            placed.contentOffset = node->scrollOffset;
        }
        if (node->native) node->native->place(&placed, placed.frame.translated(shift), visible);
    }
    switch (placed.kind()) {
        case ViewKind::Offset: {
            const auto& offset = placed.data().as<OffsetWrapper>();
            shift += QPointF(offset.x, offset.y);
            break;
        }
        case ViewKind::ScrollView:
        case ViewKind::List:
        case ViewKind::Form:
        case ViewKind::ClipShape:
            visible &= placed.frame.translated(shift);
            shift -= placed.contentOffset;
            break;
        default:
            break;
    }
    for (auto& child : placed.children) bind(child, shift, visible);
}

LiveNode* ViewHost::liveOf(const PlacedView& placed) const {
    const auto found = index_.find(&placed.data());
    return found == index_.end() ? nullptr : found->second;
}

LiveNode* ViewHost::innermost(QPointF at, ViewKind kind) const {
    const auto path = hitPath(placed_, at);
    for (auto hit = path.rbegin(); hit != path.rend(); ++hit) {
        if (hit->view->kind() != kind) continue;
        if (LiveNode* node = liveOf(*hit->view)) return node;
    }
    return nullptr;
}

void ViewHost::report(const std::function<void()>& send) {
    ++reporting_;
    send();
    --reporting_;
}

void ViewHost::nodeGone(const LiveNode& node) {
    if (drag_.slider == &node) drag_ = {};
    std::erase(hovered_, &node);
}

void ViewHost::retire(QWidget* widget) {
    // A widget may be reporting from inside its own event handler.
    if (reporting_ > 0) {
        widget->deleteLater();
    } else {
        delete widget;
    }
}

void ViewHost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    HostPainter::paint(painter, placed_);
}

void ViewHost::resizeEvent(QResizeEvent*) {
    refresh();
}

}  // namespace zuv::platform::views
