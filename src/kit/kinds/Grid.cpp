// Grid: rows of cells in shared columns. A row that is not a GridRow spans
// every column. Columns share the width like a stack shares its length.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

using layouts::kDefaultSpacing;
using layouts::measureStack;
using layouts::placeStack;

struct GridRows {
    std::vector<const View*> rows;
    std::vector<std::vector<const View*>> cells;  // empty for spanning rows
    std::size_t columns = 0;
};

GridRows rowsOf(const ViewData& grid) {
    GridRows out;
    for (const auto& row : grid.children) {
        out.rows.push_back(&row);
        std::vector<const View*> cells;
        if (row.kind() == ViewKind::GridRow) {
            for (const auto& cell : row.data().children) cells.push_back(&cell);
        }
        out.columns = std::max(out.columns, cells.size());
        out.cells.push_back(std::move(cells));
    }
    return out;
}

struct GridPlan {
    std::vector<double> widths;
    std::vector<double> heights;
    QSizeF total;
};

double columnWidth(LayoutPass& pass, const GridRows& g, std::size_t column,
                   std::optional<double> offered, const LayoutScope& scope) {
    double width = 0;
    for (const auto& cells : g.cells) {
        if (column < cells.size()) {
            width = std::max(width,
                             pass.measure(*cells[column], {offered, std::nullopt}, scope).width());
        }
    }
    return width;
}

GridPlan planGrid(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& scope) {
    const auto& content = view.as<GridContent>();
    const double hSpacing = content.horizontalSpacing.value_or(kDefaultSpacing);
    const double vSpacing = content.verticalSpacing.value_or(kDefaultSpacing);
    const GridRows g = rowsOf(view);
    GridPlan plan;
    const std::size_t n = g.columns;
    plan.widths.assign(n, 0);
    if (proposal.width && n > 0) {
        std::vector<double> flexibility(n);
        for (std::size_t c = 0; c < n; ++c) {
            const double flex =
                columnWidth(pass, g, c, INFINITY, scope) - columnWidth(pass, g, c, 0.0, scope);
            flexibility[c] = std::isnan(flex) ? INFINITY : flex;
        }
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return flexibility[a] < flexibility[b];
        });
        double remaining = std::max(0.0, *proposal.width - hSpacing * static_cast<double>(n - 1));
        std::size_t left = n;
        for (const auto c : order) {
            plan.widths[c] =
                columnWidth(pass, g, c, remaining / static_cast<double>(left--), scope);
            remaining = std::max(0.0, remaining - plan.widths[c]);
        }
    } else {
        for (std::size_t c = 0; c < n; ++c)
            plan.widths[c] = columnWidth(pass, g, c, std::nullopt, scope);
    }
    double totalWidth = std::accumulate(plan.widths.begin(), plan.widths.end(), 0.0) +
                        (n > 0 ? hSpacing * static_cast<double>(n - 1) : 0.0);
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        double height = 0;
        if (g.cells[r].empty() && g.rows[r]->kind() != ViewKind::GridRow) {
            const QSizeF span = pass.measure(
                *g.rows[r], {n > 0 ? OfferedLength(totalWidth) : proposal.width, std::nullopt},
                scope);
            height = span.height();
            totalWidth = std::max(totalWidth, span.width());
        }
        for (std::size_t c = 0; c < g.cells[r].size(); ++c) {
            height = std::max(
                height,
                pass.measure(*g.cells[r][c], {plan.widths[c], std::nullopt}, scope).height());
        }
        plan.heights.push_back(height);
    }
    const double totalHeight =
        std::accumulate(plan.heights.begin(), plan.heights.end(), 0.0) +
        (g.rows.empty() ? 0.0 : vSpacing * static_cast<double>(g.rows.size() - 1));
    plan.total = QSizeF(totalWidth, totalHeight);
    return plan;
}

QSizeF measureGrid(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    return planGrid(pass, view, proposal, {scope.environment, std::nullopt}).total;
}

void placeGrid(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
               const LayoutScope& outer, PlacedView& out) {
    const LayoutScope scope{outer.environment, std::nullopt};
    const auto& content = view.as<GridContent>();
    const double hSpacing = content.horizontalSpacing.value_or(kDefaultSpacing);
    const double vSpacing = content.verticalSpacing.value_or(kDefaultSpacing);
    const GridPlan plan = planGrid(pass, view, proposal, scope);
    const GridRows g = rowsOf(view);
    double y = out.frame.y();
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        const QRectF rowRect(out.frame.x(), y, out.frame.width(), plan.heights[r]);
        if (g.rows[r]->kind() != ViewKind::GridRow) {
            const ProposedSize offered{plan.total.width(), std::nullopt};
            const QSizeF size = pass.measure(*g.rows[r], offered, scope);
            pass.place(*g.rows[r], alignedOrigin(rowRect, size, content.alignment), offered, scope,
                       out);
        } else {
            // The row itself is a placed view holding its cells.
            PlacedView row;
            row.view = *g.rows[r];
            row.frame = rowRect;
            row.environment = pass.shared(scope.environment);
            Alignment alignment = content.alignment;
            if (const auto rowAlignment = g.rows[r]->data().as<GridRowContent>().alignment) {
                alignment.vertical = *rowAlignment;
            }
            double x = out.frame.x();
            for (std::size_t c = 0; c < g.cells[r].size(); ++c) {
                const QRectF cellRect(x, y, plan.widths[c], plan.heights[r]);
                const ProposedSize offered{plan.widths[c], std::nullopt};
                const QSizeF size = pass.measure(*g.cells[r][c], offered, scope);
                pass.place(*g.cells[r][c], alignedOrigin(cellRect, size, alignment), offered, scope,
                           row);
                x += plan.widths[c] + hSpacing;
            }
            out.children.push_back(std::move(row));
        }
        y += plan.heights[r] + vSpacing;
    }
}

// Outside a grid a row lays its cells out like a horizontal stack.
QSizeF measureGridRow(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                      const LayoutScope& scope) {
    return measureStack(pass, view.children, Axis::Horizontal, kDefaultSpacing, proposal, scope);
}

void placeGridRow(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& scope, PlacedView& out) {
    Alignment alignment;
    alignment.vertical = view.as<GridRowContent>().alignment.value_or(VerticalAlignment::Center);
    placeStack(pass, view.children, Axis::Horizontal, kDefaultSpacing, alignment, proposal, scope,
               out);
}

std::string describeGrid(const ViewData& view) {
    const auto& grid = view.as<GridContent>();
    return Fields()
        .add("alignment", describe(grid.alignment))
        .add("horizontalSpacing", grid.horizontalSpacing)
        .add("verticalSpacing", grid.verticalSpacing)
        .text();
}

std::string describeGridRow(const ViewData& view) {
    const auto& row = view.as<GridRowContent>();
    return row.alignment ? Fields().add("alignment", describe(*row.alignment)).text()
                         : std::string();
}

constexpr KindLayout kGridLayout{measureGrid, placeGrid};
constexpr KindLayout kGridRowLayout{measureGridRow, placeGridRow};

}  // namespace

const KindParts kGridKind{kGridLayout, painters::kChildren, nullptr, nullptr, describeGrid};
const KindParts kGridRowKind{kGridRowLayout, painters::kChildren, nullptr, nullptr,
                             describeGridRow};

}  // namespace zuv::kit::kinds
