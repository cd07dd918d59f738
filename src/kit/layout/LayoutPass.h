#pragma once

// One layout pass: measuring with a cache, placing, and the per-kind table the
// two dispatch through.

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "kit/Description.h"
#include "kit/Environment.h"
#include "kit/layout/MeasureCache.h"
#include "kit/layout/PlacedView.h"
#include "kit/layout/PreparedText.h"
#include "kit/layout/Proposal.h"

namespace zuv::kit {

// What a view is measured under besides its proposal.
struct LayoutScope {
    const Environment* environment = nullptr;
    std::optional<Axis> stackAxis;  // the axis of the stack the view sits in
    // Offered the size of a frame that fixes both sides (through wrappers
    // alone): controls that scale, such as a ring, fill it.
    bool framed = false;
};

// What of a scroll view's content is in sight: the axes it scrolls and, once
// the scroll view is placed, the part shown, in the content's coordinates.
struct Sight {
    Axes axes;
    std::optional<QRectF> shown;  // absent while only measuring
};

class LayoutPass;

// Whether a pass keeps the sizes of a kind: containers do; leaves that read
// their content and wrappers that ask their content answer again faster than
// a lookup would.
enum class Sizing { Cached, Recomputed };

struct KindLayout {
    QSizeF (*measure)(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&);
    // Places the children of a view whose frame is already set in `out`.
    void (*place)(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&, PlacedView& out);
    Sizing sizing = Sizing::Cached;
};

class LayoutPass {
  public:
    explicit LayoutPass(const Environment& root);

    LayoutScope rootScope() const { return {root_.get(), std::nullopt}; }

    QSizeF measure(const View& view, ProposedSize proposal, const LayoutScope& scope);

    // Measures and places `view` at `origin`, appending it to `parent.children`.
    PlacedView& place(const View& view, QPointF origin, ProposedSize proposal,
                      const LayoutScope& scope, PlacedView& parent,
                      std::optional<SlotName> slot = std::nullopt);
    PlacedView placeRoot(const View& view, ProposedSize proposal);

    // The scope inside an environment wrapper (the same object on every call).
    LayoutScope scopeInside(const ViewData& environmentWrapper, const LayoutScope& outer);
    // The scope a view gives part of itself (a button its label): the outer
    // environment with `patch` applied, one object per owner and environment.
    LayoutScope derivedScope(const ViewData& owner, const EnvironmentPatch& patch,
                             const LayoutScope& outer);
    const std::shared_ptr<const Environment>& shared(const Environment* environment);

    // Inside a scroll view, what of its content is in sight; lazy content lays
    // out only that.
    const std::optional<Sight>& sight() const { return sight_; }

    // A text laid out for a proposal, reused within the pass; a proposal the
    // text fits unwrapped reuses its unwrapped layout.
    std::shared_ptr<const PreparedText> text(const ViewData& view, ProposedSize proposal,
                                             const LayoutScope& scope);

  private:
    friend class InSight;
    void placeInto(PlacedView& placed, ProposedSize proposal, const LayoutScope& scope);
    static MeasureKey keyOf(ProposedSize proposal, const LayoutScope& scope);

    std::shared_ptr<const Environment> root_;
    MeasureCache cache_;
    std::map<std::pair<const Environment*, const ViewData*>, std::shared_ptr<const Environment>>
        environments_;
    std::unordered_map<const Environment*, std::shared_ptr<const Environment>> owners_;
    // Neighbouring views mostly share one environment.
    const std::shared_ptr<const Environment>* lastShared_ = nullptr;
    std::optional<Sight> sight_;
};

// Sets the pass's sight while the content of a scroll view is laid out.
class InSight {
  public:
    InSight(LayoutPass& pass, Sight sight) : pass_(pass), outer_(pass.sight_) {
        pass.sight_ = std::move(sight);
    }
    ~InSight() { pass_.sight_ = std::move(outer_); }
    InSight(const InSight&) = delete;
    InSight& operator=(const InSight&) = delete;

  private:
    LayoutPass& pass_;
    std::optional<Sight> outer_;
};

// Helpers shared by the kind layouts.
QPointF alignedOrigin(const QRectF& frame, QSizeF size, Alignment alignment);
// The place step of views that hold nothing to place.
void placeNothing(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&, PlacedView&);
// An offered length less what a view keeps for its own parts, never below zero.
std::optional<double> less(std::optional<double> length, double amount);

}  // namespace zuv::kit
