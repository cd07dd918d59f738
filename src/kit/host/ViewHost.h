#pragma once

// A widget that shows a description and keeps it live: every render
// reconciles a live tree with the new description, folds the local state of
// its controls back in, lays it out and paints it. Text fields and editors
// are real Qt widgets placed over the painting; the other controls are
// painted and take their clicks here. Changes a render animates run on the
// host's animation clock, repainting about sixty times a second while it runs.

#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/Environment.h"
#include "kit/LiveNative.h"
#include "kit/animation/AnimationClock.h"
#include "kit/animation/Presentation.h"
#include "kit/host/ControlActions.h"
#include "kit/host/Ghost.h"
#include "kit/host/LiveNode.h"
#include "kit/host/StateFolding.h"
#include "kit/input/HitPath.h"
#include "kit/input/HoverTracker.h"

class QMimeData;
class QContextMenuEvent;

namespace zuv::kit {

class ViewHost : public QWidget, private LiveHost {
    Q_OBJECT

  public:
    explicit ViewHost(QWidget* parent = nullptr);
    ~ViewHost() override;

    // Shows `view`; an equal description renders again all the same.
    void render(const View& view);
    using QWidget::render;  // painting the widget into a device stays available
    // Animations run on wall time unless given another clock (a manual one
    // lets tests step them); set it before the first render.
    void setAnimationClock(std::shared_ptr<AnimationClock> clock);

    // Test hooks. Nodes are found by the id of their view, the first in tree
    // order; frames are the shown ones (laid out, or where an animation has
    // them now), in this widget's coordinates.
    const LiveNode* findNode(const std::string& id) const;
    std::optional<QRectF> frameOf(const std::string& id) const;
    const PlacedView& placedRoot() const { return placed_; }
    void click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool click(const std::string& id);  // at the centre of its frame
    // Press at `from`, move to `to` in `steps` even steps, release there.
    void drag(QPointF from, QPointF to, int steps);
    // One key press and release into the native widget of the node.
    bool key(const std::string& id, int key, const QString& text = {});
    void scroll(QPointF at, QPointF pixelDelta);
    void drop(QPointF at, const QMimeData& data);
    void hover(QPointF at);
    void leave();
    // A secondary click, which opens the context menu under `at`.
    void contextClick(QPointF at);
    // Shows the animations as they stand on the clock now, as each repaint
    // does; frames read afterwards are the shown ones.
    void showAnimationFrame();
    // Whether something is repainted on a timer now (animations, busy indicators).
    bool ticking() const { return frameTimer_.isActive() || busyTimer_.isActive(); }
    QImage grabImage();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // LiveHost
    QWidget& surface() override { return *this; }
    void report(const std::function<void()>& send) override;
    void localStateChanged() override { refresh(); }
    void nodeGone(LiveNode& node) override;
    void retire(QWidget* widget) override;

    // Folds, lays out, places the native widgets and schedules a paint.
    void refresh();
    void layOut();
    // The event that frees the layouts replaced before the last repaint.
    static QEvent::Type retiredEvent();
    // Builds the rows come into sight of every table and list; true when any were.
    bool buildRowsInSight();
    static LiveNode* rowsOutOfSightIn(LiveNode& node);
    // The very description on screen, laid out for this size, with nothing
    // in motion: rendering it again would change nothing.
    bool showsAlready(const View& view) const;
    void bind(PlacedView& placed, QPointF shift, QRectF visible);
    LiveNode* liveOf(const PlacedView& placed) const;
    HitPath hitAt(QPointF at) const;
    LiveNode* dropTargetAt(QPointF at) const;
    void updateHover(std::optional<QPointF> at);
    // Focuses the field under the click; true when there was one.
    bool handFocus(const HitPath& path);
    // Moves the scrollers on `path` by a wheel's `delta`; true when any moved.
    bool scrollAlong(const HitPath& path, QPointF delta);

    // Pointer input for live natives (ViewHostEvents.cpp).
    struct NativeTarget {
        std::weak_ptr<const bool> alive;
        LiveNode* node = nullptr;
        QPointF origin;  // the view's top-left in host coordinates
        bool live() const { return node && !alive.expired(); }
    };
    NativeTarget liveNativeOn(const HitPath& path, QPointF at) const;
    NativeTarget keyTakerOn(const HitPath& path) const;
    bool sendPointer(const NativeTarget& target, NativePointer::Phase phase, QPointF at,
                     Qt::KeyboardModifiers modifiers, QPointF wheelDelta = {});
    void updateNativeHover(std::optional<QPointF> at, Qt::KeyboardModifiers modifiers);

    // Animation (ViewHostAnimation.cpp).
    void takeGhosts(std::vector<Ghost> ghosts);
    // Paints the ghosts among the children of their parents' views.
    void insertGhosts(PlacedView& placed);
    bool presentGhost(const PlacedView& placed);
    void present(LiveNode& node, PlacedView& placed);
    bool presentBlend(LiveNode& node, PlacedView& placed, CrossfadeRun& run, double progress);
    void finishPresenting();
    // Repaints busy indicators while any is in sight and this widget shows.
    void paceBusyIndicators();

    Environment environment_;
    LiveIndex index_;
    PlacedView placed_;
    // Layouts replaced since the last paint. Freeing a large one takes a
    // while, so it waits until the new frame is out.
    std::vector<PlacedView> retired_;
    QSize laidOutSize_;  // the size `placed_` was laid out for
    ControlDrag drag_;
    NativeTarget pressedNative_;
    NativeTarget hoveredNative_;
    NativeTarget keyTarget_;  // the last view clicked that takes keys
    HoverTracker<LiveNode*> hover_;
    int reporting_ = 0;
    std::vector<std::function<void()>> pendingReports_;

    std::shared_ptr<AnimationClock> clock_;
    QTimer frameTimer_;
    QTimer busyTimer_;
    bool busyInSight_ = false;  // an indeterminate progress view in the last layout's sight
    std::vector<Ghost> ghosts_;
    PresentationMap presentations_;
    // While ghosts are painted: the presentations with the ghosts taking no hits.
    PresentationMap hitPresentations_;
    std::vector<const PlacedView*> shownGhosts_;
    // Last, so the live tree (and its widgets) goes first.
    std::unique_ptr<LiveNode> root_;
};

}  // namespace zuv::kit
