#pragma once

// The rows of a view that may take them from a source (a list, a form, a lazy
// grid): all its children, or those the host built from the source.

#include <cstddef>
#include <vector>

#include "kit/Description.h"

namespace zuv::kit::layouts {

// Up to this many rows are all measured; what they measure stands in for the rest.
constexpr std::size_t kSampledRows = 32;
// Rows placed beyond each edge of what is in sight, so small scrolls find them ready.
constexpr double kOverscan = 64;

class SourcedRows {
  public:
    explicit SourcedRows(const ViewData& view)
        : children_(view.children),
          source_(withSourcedContent(view.payload,
                                     [](const auto& content) { return content.source.get(); })),
          first_(withSourcedContent(view.payload,
                                    [](const auto& content) { return content.firstRow; })) {}

    const RowSource* source() const { return source_; }
    std::size_t count() const { return source_ ? source_->count() : children_.size(); }
    // The row as placed, when it is built.
    const View* built(std::size_t row) const {
        if (row < first_ || row - first_ >= children_.size()) return nullptr;
        return &children_[row - first_];
    }
    // The row to measure: the built one, or a fresh one from the source.
    View measured(std::size_t row) const {
        if (const View* view = built(row)) return *view;
        return source_->row(row);
    }

  private:
    const std::vector<View>& children_;
    const RowSource* source_;
    std::size_t first_;
};

}  // namespace zuv::kit::layouts
