#pragma once

// One layout pass: measuring with a cache, placing, and the per-kind table the
// two dispatch through.

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/views/Description.h"
#include "platform/views/Environment.h"
#include "platform/views/layout/MeasureCache.h"
#include "platform/views/layout/PlacedView.h"
#include "platform/views/layout/PreparedText.h"
#include "platform/views/layout/Proposal.h"

namespace zuv::platform::views {

// What a view is measured under besides its proposal.
struct LayoutScope {
    const Environment* environment = nullptr;
    std::optional<Axis> stackAxis;  // the axis of the stack the view sits in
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

    // A text laid out for a proposal, reused within the pass; a proposal the
    // text fits unwrapped reuses its unwrapped layout.
    std::shared_ptr<const PreparedText> text(const ViewData& view, ProposedSize proposal,
                                             const LayoutScope& scope);

  private:
    void placeInto(PlacedView& placed, ProposedSize proposal, const LayoutScope& scope);
    static MeasureKey keyOf(ProposedSize proposal, const LayoutScope& scope);

    std::shared_ptr<const Environment> root_;
    MeasureCache cache_;
    std::map<std::pair<const Environment*, const ViewData*>, std::shared_ptr<const Environment>>
        environments_;
    std::unordered_map<const Environment*, std::shared_ptr<const Environment>> owners_;
    // Neighbouring views mostly share one environment.
    const std::shared_ptr<const Environment>* lastShared_ = nullptr;
};

// Helpers shared by the kind layouts.
QPointF alignedOrigin(const QRectF& frame, QSizeF size, Alignment alignment);

}  // namespace zuv::platform::views
