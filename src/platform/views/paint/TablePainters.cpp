// A table's rows: alternating stripes over the whole visible height, the
// selected rows in a light tint, then the cells of the rows that are built.

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/views/KindEntry.h"
#include "platform/views/paint/KindPainters.h"
#include "platform/views/paint/Painters.h"

namespace zuv::platform::views {
namespace {

const QColor kStripe = QColor::fromRgbF(0, 0, 0, 0.035f);

void paintTableRows(QPainter& painter, const PlacedView& placed) {
    const auto& rows = placed.data().as<TableRowsContent>();
    const QRectF frame = placed.frame;
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.translate(-placed.contentOffset);
    if (rows.rowHeight > 0) {
        const double top = placed.contentOffset.y();
        const auto first =
            static_cast<std::size_t>(std::max(0.0, std::floor(top / rows.rowHeight)));
        const auto last = static_cast<std::size_t>(
            std::max(0.0, std::ceil((top + frame.height()) / rows.rowHeight)));
        auto band = [&](std::size_t row) {
            return QRectF(frame.x(), frame.y() + static_cast<double>(row) * rows.rowHeight,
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
    paintChildren(painter, placed);
    painter.restore();
}

}  // namespace

namespace painters {
const KindPainter kTableRows{paintTableRows};
}  // namespace painters

}  // namespace zuv::platform::views
