#pragma once

// What a chart node shows: its resolved model, laid out in the size it is
// given and painted with QPainter on every pass.

#include <memory>
#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/natives/chart/ChartModel.h"

#include "kit/Contents.h"

namespace zuv::ui::chart {

class ChartDrawing : public kit::NativeDrawing {
  public:
    // `node` keeps the gradient channels the model points into alive.
    ChartDrawing(Shared<ViewNode> node, ChartModel model);

    void paint(QPainter& painter, const QRectF& rect, const kit::Environment& env) const override;
    std::string describe() const override;

    const ChartModel& model() const { return model_; }

  private:
    Shared<ViewNode> node_;
    ChartModel model_;
};

}  // namespace zuv::ui::chart
