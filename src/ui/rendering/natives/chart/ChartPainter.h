#pragma once

// Paints a resolved chart into a rectangle: backgrounds, grid, marks, axis
// labels and the legend.

#include "ui/rendering/natives/chart/ChartModel.h"

#include "kit/Environment.h"

#include <QPainter>

namespace zuv::ui::chart {

void paintChart(QPainter& painter, const QRectF& rect, const ChartModel& model,
                const kit::Environment& env);

}  // namespace zuv::ui::chart
