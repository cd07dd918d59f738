// A table's rows: equal heights, so the built rows sit at their own index's
// place and the rest of the content is only counted.

#include <algorithm>

#include "platform/views/layout/KindLayouts.h"

namespace zuv::platform::views::layouts {
namespace {

constexpr double kIdealWidth = 100;

double rowHeightOf(const TableRowsContent& rows) {
    return rows.rowHeight > 0 ? rows.rowHeight : 0;
}

QSizeF measureTableRows(LayoutPass&, const ViewData& view, ProposedSize proposal,
                        const LayoutScope&) {
    const auto& rows = view.as<TableRowsContent>();
    return {proposal.width.value_or(kIdealWidth),
            proposal.height.value_or(rowHeightOf(rows) * static_cast<double>(rows.rowCount))};
}

void placeTableRows(LayoutPass& pass, const ViewData& view, ProposedSize, const LayoutScope& outer,
                    PlacedView& out) {
    const auto& rows = view.as<TableRowsContent>();
    const double height = rowHeightOf(rows);
    const LayoutScope scope{outer.environment, Axis::Vertical};
    const ProposedSize offered{out.frame.width(), height};
    double row = static_cast<double>(rows.firstRow);
    for (const auto& child : view.children) {
        pass.place(child, QPointF(out.frame.x(), out.frame.y() + row * height), offered, scope,
                   out);
        row += 1;
    }
    out.contentSize = QSizeF(out.frame.width(), height * static_cast<double>(rows.rowCount));
}

}  // namespace

const KindLayout kTableRows{measureTableRows, placeTableRows};

}  // namespace zuv::platform::views::layouts
