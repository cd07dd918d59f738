#pragma once

// What flows through a lazy grid, line by line: its cells, and the headers
// and footers of its sections, each on a line of its own. The items come
// from the grid's source, or are its children with their sections opened.

#include <cstddef>
#include <optional>
#include <vector>

#include "kit/Description.h"
#include "kit/layout/SourcedRows.h"

namespace zuv::kit::layouts {

// A grid's items, each a cell, a cell starting a line, a header or a footer.
class FlowItems {
  public:
    explicit FlowItems(const ViewData& grid);

    bool fromSource() const { return rows_.source() != nullptr; }
    std::size_t count() const { return fromSource() ? rows_.count() : flat_.size(); }
    RowFlow flow(std::size_t item) const {
        return fromSource() ? rows_.source()->flow(item) : flat_[item].flow;
    }
    const View* built(std::size_t item) const {
        return fromSource() ? rows_.built(item) : flat_[item].view;
    }
    View measured(std::size_t item) const {
        return fromSource() ? rows_.measured(item) : *flat_[item].view;
    }

  private:
    struct Flat {
        const View* view;
        RowFlow flow;
    };
    void open(const ViewData& section);

    SourcedRows rows_;
    std::vector<Flat> flat_;
};

// A line of the flow: a spanning header or footer, or up to one cell a track.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<SlotName> span;
};

// The lines the items make across `trackCount` tracks; without tracks, only
// the headers and footers.
std::vector<Line> linesOf(const FlowItems& items, std::size_t trackCount);

}  // namespace zuv::kit::layouts
