#include "kit/host/ViewHost.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <utility>

#include "kit/host/HostPainter.h"
#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/host/PresentedValues.h"
#include "kit/host/Reconciler.h"
#include "kit/layout/LayoutEngine.h"
#include "kit/paint/ActivityIndicators.h"
#include "utils/DebugPrint.h"

namespace zuv::kit {
namespace {

template <class Visit>
void forEachNode(LiveNode& node, const Visit& visit) {
    visit(node);
    for (auto& child : node.children) forEachNode(*child, visit);
    for (auto& slot : node.slotNodes) forEachNode(*slot, visit);
}

}  // namespace

ViewHost::ViewHost(QWidget* parent)
    : QWidget(parent), clock_(std::make_shared<ElapsedAnimationClock>()) {
    setMouseTracking(true);
    setAcceptDrops(true);
    frameTimer_.setInterval(16);
    connect(&frameTimer_, &QTimer::timeout, this, &ViewHost::showAnimationFrame);
    busyTimer_.setInterval(kActivityFrameMilliseconds);
    connect(&busyTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

ViewHost::~ViewHost() = default;

void ViewHost::render(const View& view) {
    if (showsAlready(view)) return;
    Reconciler reconciler(*this, *clock_);
    root_ = reconciler.reconcile(std::move(root_), view);
    takeGhosts(reconciler.takeGhosts());
    refresh();
    // The render's animation applies to the changes it made, not to later ones.
    forEachNode(*root_, [](LiveNode& node) { node.animation.pending.reset(); });
    for (const auto& send : reconciler.takeReports()) report(send);
}

bool ViewHost::showsAlready(const View& view) const {
    return root_ && root_->view.shared() == view.shared() && laidOutSize_ == size() &&
           ghosts_.empty() && presentations_.empty() && !frameTimer_.isActive();
}

LiveNode* ViewHost::rowsOutOfSightIn(LiveNode& node) {
    if (const auto outOfSight = hookOf(node.kind, &KindHosting::rowsOutOfSight);
        outOfSight && outOfSight(node)) {
        return &node;
    }
    for (auto& child : node.children) {
        if (LiveNode* found = rowsOutOfSightIn(*child)) return found;
    }
    for (auto& slot : node.slotNodes) {
        if (LiveNode* found = rowsOutOfSightIn(*slot)) return found;
    }
    return nullptr;
}

bool ViewHost::buildRowsInSight() {
    bool built = false;
    while (LiveNode* rows = root_ ? rowsOutOfSightIn(*root_) : nullptr) {
        Reconciler reconciler(*this, *clock_);
        reconciler.rebuildRows(*rows);
        for (auto& send : reconciler.takeReports()) pendingReports_.push_back(std::move(send));
        built = true;
    }
    return built;
}

void ViewHost::refresh() {
    const BatchedLines lines;  // rows built here may print a line each
    // Tables and lists build the rows in sight; when the layout shows them
    // others (a first layout, a scroll, a resize), they build those and lay
    // out once more.
    for (int round = 0; round < 2; ++round) {
        if (!buildRowsInSight() && round > 0) break;
        layOut();
    }
    finishPresenting();
    update();
    // Posted after the repaint, at its low priority, so it runs once the frame is out.
    if (!retired_.empty()) {
        QCoreApplication::postEvent(this, new QEvent(retiredEvent()), Qt::LowEventPriority);
    }
    for (const auto& send : std::exchange(pendingReports_, {})) report(send);
}

void ViewHost::layOut() {
    index_.clear();
    busyInSight_ = false;
    presentations_.clear();
    shownGhosts_.clear();
    const double now = clock_->now();
    std::erase_if(ghosts_, [now](const Ghost& ghost) { return ghost.isDone(now); });
    std::vector<LiveNode*> natives;
    if (root_) {
        forEachNode(*root_, [&natives](LiveNode& node) {
            if (node.animation.pending) captureShownValues(node);
            node.placed = nullptr;
            if (node.native) natives.push_back(&node);
        });
    }
    const View shown = root_ ? foldLocalState(*root_, index_, *clock_) : View();
    laidOutSize_ = size();
    retired_.push_back(
        std::exchange(placed_, LayoutEngine(environment_).layout(shown, QSizeF(laidOutSize_))));
    if (!ghosts_.empty()) insertGhosts(placed_);
    bind(placed_, {0, 0}, QRectF(rect()));
    for (LiveNode* node : natives) {
        if (!node->placed) node->native->place(nullptr, {}, {});
    }
}

void ViewHost::bind(PlacedView& placed, QPointF shift, QRectF visible) {
    if (!ghosts_.empty() && presentGhost(placed)) return;
    LiveNode* node = liveOf(placed);
    const KindHosting* hosting = hostingOf(placed.kind());
    if (hosting && hosting->busy && hosting->busy(placed) &&
        visible.intersects(placed.frame.translated(shift))) {
        busyInSight_ = true;
    }
    if (node) {
        node->placed = &placed;
        present(*node, placed);
        if (hosting && hosting->laidOut) hosting->laidOut(*node, placed);
        if (isScroller(placed.kind())) {
            node->scrollOffset = clampedContentOffset(placed, node->scrollOffset);
            placed.contentOffset = node->scrollOffset;
        }
        if (node->native) node->native->place(&placed, placed.frame.translated(shift), visible);
    }
    if (hosting && hosting->shownIn) hosting->shownIn(placed, visible.translated(-shift));
    if (isScroller(placed.kind())) {
        clipToFrame(placed, shift, visible);
    } else if (hosting && hosting->enclose) {
        hosting->enclose(placed, shift, visible);
    }
    for (auto& child : placed.children) bind(child, shift, visible);
}

LiveNode* ViewHost::liveOf(const PlacedView& placed) const {
    const auto found = index_.find(&placed.data());
    return found == index_.end() ? nullptr : found->second;
}

HitPath ViewHost::hitAt(QPointF at) const {
    return HitPath::at(placed_, at, ghosts_.empty() ? &presentations_ : &hitPresentations_);
}

void ViewHost::report(const std::function<void()>& send) {
    ++reporting_;
    send();
    --reporting_;
}

void ViewHost::nodeGone(LiveNode& node) {
    if (drag_.node == &node) drag_ = {};
    hover_.forget(&node);
    std::erase_if(ghosts_, [&node](const Ghost& ghost) { return ghost.parent == &node; });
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
    // Painted into an image first: effects that blur what the window drew
    // below them can read only an image's pixels.
    const qreal ratio = devicePixelRatioF();
    QImage frame(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        HostPainter::paint(painter, placed_, presentations_.empty() ? nullptr : &presentations_,
                           clock_->now());
    }
    QPainter(this).drawImage(QPoint(0, 0), frame);
}

void ViewHost::showEvent(QShowEvent*) {
    paceBusyIndicators();
}

void ViewHost::hideEvent(QHideEvent*) {
    paceBusyIndicators();
}

void ViewHost::resizeEvent(QResizeEvent*) {
    // Qt also sends resizes that change nothing (grabbing a hidden widget, showing it).
    if (size() != laidOutSize_) refresh();
}

}  // namespace zuv::kit
