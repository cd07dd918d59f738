// Lazy grids: the items divide the cross length into tracks (fixed, flexible
// within bounds, or adaptive: as many tracks of at least the minimum as fit);
// cells flow into the tracks line by line along the other axis, section
// headers and footers taking a line each. A grid whose cells come from a
// source, inside a scroll view that scrolls along its flow, measures only its
// first lines and places only the lines in sight: the others stand in at the
// mean thickness of the first ones, so thousands of cells cost what a screenful
// does. Cells are placed only once the host built them (see host/ListRows);
// the cells layout wanted are noted for it. Pinned section headers and
// footers follow what is in sight, drawn over the cells.

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/host/ListRows.h"
#include "kit/layout/KindLayouts.h"
#include "kit/layout/LazyGridFlow.h"
#include "kit/layout/PinnedSections.h"
#include "kit/layout/SourcedRows.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

using layouts::FlowItems;
using layouts::kDefaultSpacing;
using layouts::kOverscan;
using layouts::kSampledRows;
using layouts::Line;
using layouts::linesOf;

// Adaptive items never split into more tracks than this.
constexpr int kMaxAdaptiveTracks = 1000;

struct Track {
    double length = 0;
    double spacingAfter = 0;
    std::optional<Alignment> alignment;
};

std::vector<Track> resolveTracks(const std::vector<GridItem>& items,
                                 std::optional<double> offered) {
    const std::size_t n = items.size();
    std::vector<double> lengths(n, 0);
    std::vector<bool> settled(n, false);
    double remaining = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 < n) remaining -= items[i].spacing.value_or(kDefaultSpacing);
        if (items[i].size == GridItem::Size::Fixed) {
            lengths[i] = items[i].minimum;
            settled[i] = true;
            remaining -= lengths[i];
        }
    }
    if (offered && std::isfinite(*offered)) {
        remaining += *offered;
        // Share what is left evenly; items whose bounds the share breaks settle at
        // their bound and the rest share again.
        bool changed = true;
        while (changed) {
            changed = false;
            const auto open =
                static_cast<double>(std::count(settled.begin(), settled.end(), false));
            if (open == 0) break;
            const double share = std::max(0.0, remaining) / open;
            for (std::size_t i = 0; i < n; ++i) {
                if (settled[i]) continue;
                const double bounded = std::clamp(share, items[i].minimum, items[i].maximum);
                if (bounded != share) {
                    lengths[i] = bounded;
                    settled[i] = true;
                    remaining -= bounded;
                    changed = true;
                }
            }
            if (!changed) {
                for (std::size_t i = 0; i < n; ++i) {
                    if (!settled[i]) lengths[i] = share;
                }
            }
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            if (!settled[i]) lengths[i] = items[i].minimum;
        }
    }
    std::vector<Track> tracks;
    for (std::size_t i = 0; i < n; ++i) {
        const double spacing = items[i].spacing.value_or(kDefaultSpacing);
        const double after = i + 1 < n ? spacing : 0;
        if (items[i].size != GridItem::Size::Adaptive) {
            tracks.push_back({lengths[i], after, items[i].alignment});
            continue;
        }
        const double minimum = std::max(items[i].minimum, 1.0);
        const int count =
            std::clamp(static_cast<int>(std::floor((lengths[i] + spacing) / (minimum + spacing))),
                       1, kMaxAdaptiveTracks);
        const double each =
            std::min(items[i].maximum, std::max(0.0, (lengths[i] - spacing * (count - 1)) / count));
        for (int k = 0; k < count; ++k) {
            tracks.push_back({each, k + 1 < count ? spacing : after, items[i].alignment});
        }
    }
    return tracks;
}

struct LazyPlan {
    std::vector<Track> tracks;
    double crossLength = 0;
    std::vector<Line> lines;
    std::vector<double> thickness;  // of the lines measured: all, or the first ones when lazy
    std::vector<double> starts;     // of each line from the grid's start, measured or estimated
    double spacing = 0;
    double flowLength = 0;
    bool lazy = false;
    QSizeF total;
};

template <Axis flowAxis>
constexpr Axis kCrossAxis = flowAxis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical;

template <Axis flowAxis>
ProposedSize offeredTo(const LazyPlan& plan, const Line& line, std::size_t item) {
    const double cross = line.span ? plan.crossLength : plan.tracks[item - line.begin].length;
    return ProposedSize::make(kCrossAxis<flowAxis>, cross, std::nullopt);
}

template <Axis flowAxis>
double thicknessOf(LayoutPass& pass, const FlowItems& items, const LazyPlan& plan, const Line& line,
                   const LayoutScope& scope) {
    double thickness = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const QSizeF size =
            pass.measure(items.measured(i), offeredTo<flowAxis>(plan, line, i), scope);
        thickness = std::max(thickness, along(size, flowAxis));
    }
    return thickness;
}

bool scrollsAlong(const std::optional<Sight>& sight, Axis axis) {
    return sight && (axis == Axis::Vertical ? sight->axes.vertical : sight->axes.horizontal);
}

template <Axis flowAxis>
LazyPlan planLazy(LayoutPass& pass, const ViewData& view, const FlowItems& items,
                  ProposedSize proposal, const LayoutScope& scope) {
    constexpr Axis crossAxis = kCrossAxis<flowAxis>;
    const auto& content = view.as<LazyGridContent>();
    LazyPlan plan;
    plan.tracks = resolveTracks(content.items, proposal.along(crossAxis));
    for (const auto& t : plan.tracks) plan.crossLength += t.length + t.spacingAfter;
    plan.lines = linesOf(items, plan.tracks.size());
    plan.spacing = content.spacing.value_or(kDefaultSpacing);
    plan.lazy =
        items.fromSource() && items.count() > kSampledRows && scrollsAlong(pass.sight(), flowAxis);
    // Headers and footers stand in for unmeasured ones, cells for cells.
    double sums[2] = {0, 0};
    double counts[2] = {0, 0};
    for (const Line& line : plan.lines) {
        if (plan.lazy && line.begin >= kSampledRows) break;
        plan.thickness.push_back(thicknessOf<flowAxis>(pass, items, plan, line, scope));
        sums[line.span ? 1 : 0] += plan.thickness.back();
        counts[line.span ? 1 : 0] += 1;
    }
    const double cellEstimate = counts[0] > 0   ? sums[0] / counts[0]
                                : counts[1] > 0 ? sums[1] / counts[1]
                                                : 0;
    const double spanEstimate = counts[1] > 0 ? sums[1] / counts[1] : cellEstimate;
    plan.starts.reserve(plan.lines.size() + 1);
    double at = 0;
    for (std::size_t k = 0; k < plan.lines.size(); ++k) {
        plan.starts.push_back(at);
        const double thickness = k < plan.thickness.size() ? plan.thickness[k]
                                 : plan.lines[k].span      ? spanEstimate
                                                           : cellEstimate;
        at += thickness + plan.spacing;
    }
    plan.starts.push_back(at);
    plan.flowLength = plan.lines.empty() ? 0 : at - plan.spacing;
    const double cross = proposal.along(crossAxis) && std::isfinite(*proposal.along(crossAxis))
                             ? *proposal.along(crossAxis)
                             : plan.crossLength;
    plan.total = sizeAlong(flowAxis, plan.flowLength, cross);
    return plan;
}

// A line to place, at its distance from the grid's start.
struct ShownLine {
    std::size_t line;
    double at;
    double thickness;
};

// The lines within [low, high) of the flow; every line when the grid is not lazy.
template <Axis flowAxis>
std::vector<ShownLine> linesInSight(LayoutPass& pass, const FlowItems& items, const LazyPlan& plan,
                                    double low, double high, const LayoutScope& scope) {
    const std::size_t n = plan.lines.size();
    std::vector<ShownLine> shown;
    if (n == 0) return shown;
    auto thickness = [&](std::size_t k) {
        return k < plan.thickness.size()
                   ? plan.thickness[k]
                   : thicknessOf<flowAxis>(pass, items, plan, plan.lines[k], scope);
    };
    if (!plan.lazy) {
        for (std::size_t k = 0; k < n; ++k) shown.push_back({k, plan.starts[k], thickness(k)});
        return shown;
    }
    const auto after = std::upper_bound(plan.starts.begin(), plan.starts.begin() + n, low);
    std::size_t k = after == plan.starts.begin() ? 0 : (after - plan.starts.begin()) - 1;
    double at = plan.starts[k];
    for (; k < n && at < high; ++k) {
        shown.push_back({k, at, thickness(k)});
        at += shown.back().thickness + plan.spacing;
    }
    if (k < n || shown.empty()) return shown;
    // At the end, the last line ends where the grid does, whatever the estimates
    // said, and lines before it fill what the shift uncovered.
    const double shift = plan.flowLength - (at - plan.spacing);
    for (auto& line : shown) line.at += shift;
    while (shown.front().line > 0 && shown.front().at > low) {
        const std::size_t before = shown.front().line - 1;
        const double t = thickness(before);
        shown.insert(shown.begin(), {before, shown.front().at - plan.spacing - t, t});
    }
    return shown;
}

// The pinned header of the section the first line shown is in, and the pinned
// footer of the one the last is in, when they are out of sight: pinning brings
// them in.
template <Axis flowAxis>
void addPinnedEnds(LayoutPass& pass, const FlowItems& items, const LazyPlan& plan,
                   const PinnedViews& pinned, std::vector<ShownLine>& shown,
                   const LayoutScope& scope) {
    if (!plan.lazy || shown.empty()) return;
    const auto& lines = plan.lines;
    const std::size_t first = shown.front().line;
    if (pinned.headers && lines[first].span != SlotName::Header) {
        for (std::size_t k = first; k-- > 0 && lines[k].span != SlotName::Footer;) {
            if (lines[k].span != SlotName::Header) continue;
            const double t = thicknessOf<flowAxis>(pass, items, plan, lines[k], scope);
            shown.insert(shown.begin(),
                         {k, std::min(plan.starts[k], shown.front().at - plan.spacing - t), t});
            break;
        }
    }
    const ShownLine last = shown.back();
    if (pinned.footers && lines[last.line].span != SlotName::Footer) {
        for (std::size_t k = last.line + 1; k < lines.size() && lines[k].span != SlotName::Header;
             ++k) {
            if (lines[k].span != SlotName::Footer) continue;
            const double t = thicknessOf<flowAxis>(pass, items, plan, lines[k], scope);
            shown.push_back(
                {k, std::max(plan.starts[k], last.at + last.thickness + plan.spacing), t});
            break;
        }
    }
}

template <Axis flowAxis>
QSizeF measureLazy(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    const FlowItems items(view);
    return planLazy<flowAxis>(pass, view, items, proposal, {scope.environment, std::nullopt}).total;
}

template <Axis flowAxis>
void placeLazy(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
               const LayoutScope& outer, PlacedView& out) {
    constexpr Axis crossAxis = kCrossAxis<flowAxis>;
    constexpr bool vertical = flowAxis == Axis::Vertical;
    const LayoutScope scope{outer.environment, std::nullopt};
    const auto& content = view.as<LazyGridContent>();
    const FlowItems items(view);
    const LazyPlan plan = planLazy<flowAxis>(pass, view, items, proposal, scope);
    // Tracks sit together, aligned in the grid's cross length.
    const double crossFraction = crossAxis == Axis::Horizontal
                                     ? alignmentFraction(content.alignment.horizontal)
                                     : alignmentFraction(content.alignment.vertical);
    const double crossStart =
        (vertical ? out.frame.x() : out.frame.y()) +
        (across(out.frame.size(), flowAxis) - plan.crossLength) * crossFraction;
    const double flowStart = vertical ? out.frame.y() : out.frame.x();
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    if (const auto& sight = pass.sight(); sight && sight->shown) {
        low = (vertical ? sight->shown->top() : sight->shown->left()) - flowStart - kOverscan;
        high = (vertical ? sight->shown->bottom() : sight->shown->right()) - flowStart + kOverscan;
    }
    std::vector<ShownLine> shown = linesInSight<flowAxis>(pass, items, plan, low, high, scope);
    if (items.fromSource() && !shown.empty()) {
        out.rowsInSight = {plan.lines[shown.front().line].begin, plan.lines[shown.back().line].end};
    }
    addPinnedEnds<flowAxis>(pass, items, plan, content.pinned, shown, scope);
    auto rect = [](double flowAt, double crossAt, double flowLength, double crossLength) {
        return vertical ? QRectF(crossAt, flowAt, crossLength, flowLength)
                        : QRectF(flowAt, crossAt, flowLength, crossLength);
    };
    for (const ShownLine& at : shown) {
        const Line& line = plan.lines[at.line];
        const double flowAt = flowStart + at.at;
        if (line.span) {
            // Headers and footers keep no state: one not built yet shows as described.
            const View span = items.measured(line.begin);
            const auto offered = offeredTo<flowAxis>(plan, line, line.begin);
            pass.place(span,
                       alignedOrigin(rect(flowAt, crossStart, at.thickness, plan.crossLength),
                                     pass.measure(span, offered, scope), Alignment::topLeading()),
                       offered, scope, out, line.span);
            continue;
        }
        double crossAt = crossStart;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Track& track = plan.tracks[i - line.begin];
            if (const View* cell = items.built(i)) {
                const auto offered = offeredTo<flowAxis>(plan, line, i);
                pass.place(*cell,
                           alignedOrigin(rect(flowAt, crossAt, at.thickness, track.length),
                                         pass.measure(*cell, offered, scope),
                                         track.alignment.value_or(content.alignment)),
                           offered, scope, out);
            }
            crossAt += track.length + track.spacingAfter;
        }
    }
}

// Cells first, then section headers and footers, which may be pinned over them.
void paintLazyGrid(QPainter& painter, const PlacedView& placed) {
    for (const bool spanning : {false, true}) {
        for (const auto& child : placed.children) {
            if (child.slot.has_value() == spanning) paintPlaced(painter, child);
        }
    }
}

std::string describeLazyGrid(const ViewData& view) {
    const auto& grid = view.as<LazyGridContent>();
    std::string items;
    for (const auto& item : grid.items) items += (items.empty() ? "" : ",") + item.describe();
    return Fields()
        .add("items", "[" + items + "]")
        .add("alignment", describe(grid.alignment))
        .add("spacing", grid.spacing)
        .flag("pinnedHeaders", grid.pinned.headers)
        .flag("pinnedFooters", grid.pinned.footers)
        .text();
}

constexpr KindLayout kVerticalLayout{measureLazy<Axis::Vertical>, placeLazy<Axis::Vertical>};
constexpr KindLayout kHorizontalLayout{measureLazy<Axis::Horizontal>, placeLazy<Axis::Horizontal>};
constexpr KindPainter kPainter{paintLazyGrid};
constexpr KindHosting kHosting{.withRows = withBuiltListRows,
                               .rowsOutOfSight = listRowsOutOfSight,
                               .laidOut = keepRowsInSight,
                               .shownIn = pinSections};

}  // namespace

const KindParts kLazyVGridKind{kVerticalLayout, kPainter, nullptr, &kHosting, describeLazyGrid};
const KindParts kLazyHGridKind{kHorizontalLayout, kPainter, nullptr, &kHosting, describeLazyGrid};

}  // namespace zuv::kit::kinds
