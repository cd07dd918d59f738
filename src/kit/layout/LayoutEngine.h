#pragma once

// Proposal-based layout: a parent proposes, the child answers the size it
// wants, the parent places it. One engine call is one pass with its own cache.

#include <QSizeF>

#include "kit/Description.h"
#include "kit/Environment.h"
#include "kit/layout/PlacedView.h"
#include "kit/layout/Proposal.h"

namespace zuv::kit {

class LayoutEngine {
  public:
    explicit LayoutEngine(Environment root = {});

    QSizeF sizeThatFits(const View& view, ProposedSize proposal) const;

    // Proposes `available` and centres the answer in it.
    PlacedView layout(const View& view, QSizeF available) const;

  private:
    Environment root_;
};

}  // namespace zuv::kit
