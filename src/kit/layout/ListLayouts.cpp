// Lists and forms are scrolling columns of inset rows. Only the rows in sight
// (and a little around them) are measured and placed: the rows above stand in
// at an estimated height taken from the first rows, so a list of thousands
// costs what its visible rows cost. Rows from a source are placed only when
// the host built them; the rows layout wanted are noted for it.

#include <algorithm>
#include <cmath>

#include "kit/layout/GroupedForm.h"
#include "kit/layout/KindLayouts.h"
#include "kit/layout/SourcedRows.h"

namespace zuv::kit::layouts {
namespace {

constexpr EdgeInsets kRowInsets{kListRowPadding, 8, kListRowPadding, 8};

std::optional<double> rowWidth(std::optional<double> width) {
    if (!width) return width;
    return std::max(0.0, *width - kRowInsets.horizontal());
}

struct RowSample {
    double width = 0;
    double height = 0;  // of the sampled rows, insets included
    std::size_t count = 0;
    bool complete() const { return count == 0 || count == total; }
    std::size_t total = 0;
    double estimate() const { return count == 0 ? 0 : height / static_cast<double>(count); }
    double contentHeight() const {
        return complete() ? height : estimate() * static_cast<double>(total);
    }
};

RowSample sampleRows(LayoutPass& pass, const SourcedRows& rows, std::optional<double> width,
                     const LayoutScope& scope) {
    RowSample sample;
    sample.total = rows.count();
    sample.count = std::min(sample.total, kSampledRows);
    for (std::size_t i = 0; i < sample.count; ++i) {
        const QSizeF size = pass.measure(rows.measured(i), {rowWidth(width), std::nullopt}, scope);
        sample.width = std::max(sample.width, size.width() + kRowInsets.horizontal());
        sample.height += size.height() + kRowInsets.vertical();
    }
    return sample;
}

QSizeF measureList(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    if (proposal.width && proposal.height) return {*proposal.width, *proposal.height};
    const RowSample sample =
        sampleRows(pass, SourcedRows(view), proposal.width, {scope.environment, Axis::Vertical});
    return {proposal.width.value_or(sample.width),
            proposal.height.value_or(sample.contentHeight())};
}

void placeList(LayoutPass& pass, const ViewData& view, ProposedSize, const LayoutScope& outer,
               PlacedView& out) {
    const LayoutScope scope{outer.environment, Axis::Vertical};
    const SourcedRows rows(view);
    const std::size_t total = rows.count();
    const RowSample sample = sampleRows(pass, rows, out.frame.width(), scope);
    const double viewport = out.frame.height();
    const double scrolled = std::clamp(view.as<RowsContent>().scrolledTo, 0.0,
                                       std::max(0.0, sample.contentHeight() - viewport));
    const double top = scrolled - kOverscan;
    const double bottom = scrolled + viewport + kOverscan;
    std::size_t row = 0;
    double y = 0;  // from the top of the content
    if (!sample.complete() && top > 0) {
        row = std::min(total, static_cast<std::size_t>(std::floor(top / sample.estimate())));
        y = static_cast<double>(row) * sample.estimate();
    }
    const std::size_t first = row;
    const ProposedSize offered{rowWidth(out.frame.width()), std::nullopt};
    for (; row < total && (sample.complete() || y < bottom); ++row) {
        const View* built = rows.built(row);
        if (!built) {
            // Not built yet: it holds its estimated place until the host builds it.
            y += sample.estimate();
            continue;
        }
        const QPointF origin(out.frame.x() + kRowInsets.leading,
                             out.frame.y() + y + kRowInsets.top);
        const PlacedView& placed = pass.place(*built, origin, offered, scope, out);
        y += placed.frame.height() + kRowInsets.vertical();
    }
    out.rowsInSight = {first, row};
    y += static_cast<double>(total - row) * sample.estimate();
    out.contentSize = QSizeF(out.frame.width(), y);
}

}  // namespace

const KindLayout kList{measureList, placeList};
const KindLayout kForm{measureList, placeList};

}  // namespace zuv::kit::layouts
