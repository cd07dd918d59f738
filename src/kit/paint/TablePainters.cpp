// A table: under its header, alternating stripes over the whole visible
// height, the selected rows in a light tint, then the cells of the rows in
// sight; the header and a line under it on top.

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kit/KindEntry.h"
#include "kit/layout/TableGeometry.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"

namespace zuv::kit {
namespace {

const QColor kStripe = QColor::fromRgbF(0, 0, 0, 0.035f);
const QColor kHeaderLine = QColor::fromRgbF(0, 0, 0, 0.1f);

void paintTableRows(QPainter& painter, const PlacedView& placed) {
    const auto& rows = placed.data().as<TableRowsContent>();
    const QRectF frame = placed.frame;
    const double headerHeight = tableHeaderHeight(rows);
    const double top = placed.contentOffset.y();
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.translate(-placed.contentOffset);
    // In content coordinates, like the rows.
    const QRectF header(frame.x(), frame.y() + top, frame.width(), headerHeight);
    const QRectF body(frame.x(), header.bottom(), frame.width(),
                      std::max(0.0, frame.height() - headerHeight));
    painter.save();
    painter.setClipRect(body, Qt::IntersectClip);
    if (rows.rowHeight > 0) {
        const auto first =
            static_cast<std::size_t>(std::max(0.0, std::floor(top / rows.rowHeight)));
        const auto last = static_cast<std::size_t>(
            std::max(0.0, std::ceil((top + body.height()) / rows.rowHeight)));
        auto band = [&](std::size_t row) {
            return QRectF(frame.x(), body.y() - top + static_cast<double>(row) * rows.rowHeight,
                          frame.width(), rows.rowHeight);
        };
        for (std::size_t row = first; row < last; ++row) {
            if (row % 2 == 1) painter.fillRect(band(row), kStripe);
        }
        const auto& env = *placed.environment;
        QColor selected = env.resolve(env.tintColor());
        selected.setAlphaF(0.25f);
        for (const std::size_t row : rows.selected) {
            if (row >= first && row < last && row < rows.rowCount)
                painter.fillRect(band(row), selected);
        }
    }
    // Rows built beyond the edges wait out of sight.
    for (const auto& child : placed.children) {
        if (!child.slot && child.frame.intersects(body)) paintPlaced(painter, child);
    }
    painter.restore();
    for (const auto& child : placed.children) {
        if (child.slot == SlotName::Header) paintPlaced(painter, child);
    }
    if (headerHeight > 0 && !rows.columns.empty()) {
        painter.fillRect(QRectF(frame.x(), header.bottom() - 1, frame.width(), 1), kHeaderLine);
    }
    painter.restore();
}

}  // namespace

namespace painters {
const KindPainter kTableRows{paintTableRows};
}  // namespace painters

}  // namespace zuv::kit
