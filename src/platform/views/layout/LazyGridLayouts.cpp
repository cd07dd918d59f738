// Lazy grids: the items divide the cross length into tracks (fixed, flexible
// within bounds, or adaptive: as many tracks of at least the minimum as fit);
// cells flow into the tracks line by line along the other axis.

#include <algorithm>
#include <cmath>

#include "platform/views/layout/KindLayouts.h"

namespace zuv::platform::views::layouts {
namespace {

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

// A line of the flow: a spanning view (a section header or footer), or cells.
struct Line {
    const View* span = nullptr;
    SlotName spanSlot = SlotName::Header;
    std::vector<const View*> cells;
    double thickness = 0;
};

std::vector<Line> linesOf(const ViewData& grid, std::size_t trackCount) {
    std::vector<Line> lines;
    auto flow = [&](const std::vector<View>& cells) {
        for (std::size_t i = 0; i < cells.size() && trackCount > 0; ++i) {
            if (i % trackCount == 0) lines.emplace_back();
            lines.back().cells.push_back(&cells[i]);
        }
    };
    for (const auto& child : grid.children) {
        if (child.kind() != ViewKind::Section) {
            if (lines.empty() || lines.back().span || lines.back().cells.size() == trackCount) {
                lines.emplace_back();
            }
            if (trackCount > 0) lines.back().cells.push_back(&child);
            continue;
        }
        if (const View* header = child.data().slot(SlotName::Header))
            lines.push_back({header, SlotName::Header, {}, 0});
        flow(child.data().children);
        if (const View* footer = child.data().slot(SlotName::Footer))
            lines.push_back({footer, SlotName::Footer, {}, 0});
    }
    return lines;
}

struct LazyPlan {
    std::vector<Track> tracks;
    std::vector<Line> lines;
    double crossLength = 0;
    QSizeF total;
};

template <Axis flowAxis>
LazyPlan planLazy(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& scope) {
    constexpr Axis crossAxis = flowAxis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical;
    const auto& content = view.as<LazyGridContent>();
    LazyPlan plan;
    plan.tracks = resolveTracks(content.items, proposal.along(crossAxis));
    for (const auto& t : plan.tracks) plan.crossLength += t.length + t.spacingAfter;
    plan.lines = linesOf(view, plan.tracks.size());
    const double spacing = content.spacing.value_or(kDefaultSpacing);
    double flowLength = 0;
    for (auto& line : plan.lines) {
        if (line.span) {
            line.thickness = along(
                pass.measure(*line.span,
                             ProposedSize::make(crossAxis, plan.crossLength, std::nullopt), scope),
                flowAxis);
        }
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const QSizeF size = pass.measure(
                *line.cells[i], ProposedSize::make(crossAxis, plan.tracks[i].length, std::nullopt),
                scope);
            line.thickness = std::max(line.thickness, along(size, flowAxis));
        }
        flowLength += line.thickness;
    }
    if (!plan.lines.empty()) flowLength += spacing * static_cast<double>(plan.lines.size() - 1);
    const double cross = proposal.along(crossAxis) && std::isfinite(*proposal.along(crossAxis))
                             ? *proposal.along(crossAxis)
                             : plan.crossLength;
    plan.total = sizeAlong(flowAxis, flowLength, cross);
    return plan;
}

template <Axis flowAxis>
QSizeF measureLazy(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    return planLazy<flowAxis>(pass, view, proposal, {scope.environment, std::nullopt}).total;
}

template <Axis flowAxis>
void placeLazy(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
               const LayoutScope& outer, PlacedView& out) {
    constexpr Axis crossAxis = flowAxis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical;
    const LayoutScope scope{outer.environment, std::nullopt};
    const auto& content = view.as<LazyGridContent>();
    const LazyPlan plan = planLazy<flowAxis>(pass, view, proposal, scope);
    const double spacing = content.spacing.value_or(kDefaultSpacing);
    // Tracks sit together, aligned in the grid's cross length.
    const double crossFraction = crossAxis == Axis::Horizontal
                                     ? alignmentFraction(content.alignment.horizontal)
                                     : alignmentFraction(content.alignment.vertical);
    const double crossStart =
        (crossAxis == Axis::Horizontal ? out.frame.x() : out.frame.y()) +
        (across(out.frame.size(), flowAxis) - plan.crossLength) * crossFraction;
    double cursor = flowAxis == Axis::Vertical ? out.frame.y() : out.frame.x();
    auto rect = [](double flowAt, double crossAt, double flowLength, double crossLength) {
        return flowAxis == Axis::Vertical ? QRectF(crossAt, flowAt, crossLength, flowLength)
                                          : QRectF(flowAt, crossAt, flowLength, crossLength);
    };
    for (const auto& line : plan.lines) {
        if (line.span) {
            const auto offered = ProposedSize::make(crossAxis, plan.crossLength, std::nullopt);
            const QSizeF size = pass.measure(*line.span, offered, scope);
            pass.place(*line.span,
                       alignedOrigin(rect(cursor, crossStart, line.thickness, plan.crossLength),
                                     size, Alignment::topLeading()),
                       offered, scope, out, line.spanSlot);
        }
        double crossAt = crossStart;
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const Track& track = plan.tracks[i];
            const auto offered = ProposedSize::make(crossAxis, track.length, std::nullopt);
            const QSizeF size = pass.measure(*line.cells[i], offered, scope);
            pass.place(*line.cells[i],
                       alignedOrigin(rect(cursor, crossAt, line.thickness, track.length), size,
                                     track.alignment.value_or(content.alignment)),
                       offered, scope, out);
            crossAt += track.length + track.spacingAfter;
        }
        cursor += line.thickness + spacing;
    }
}

}  // namespace

const KindLayout kLazyVGrid{measureLazy<Axis::Vertical>, placeLazy<Axis::Vertical>};
const KindLayout kLazyHGrid{measureLazy<Axis::Horizontal>, placeLazy<Axis::Horizontal>};

}  // namespace zuv::platform::views::layouts
