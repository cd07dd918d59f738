#pragma once

// What one layout pass has worked out per view: for each environment, stack
// axis and proposal the view was measured under, its size and (texts) its
// laid-out text. A flat table finds a view's short chain of answers with one
// probe; the storage is handed from pass to pass on a thread, so laying out a
// steady tree again allocates nothing here.

#include <QSizeF>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/Description.h"
#include "kit/Environment.h"

namespace zuv::kit {

class PreparedText;

// Lengths as compared: an unspecified proposal is a negative sentinel.
struct MeasureKey {
    const Environment* environment;
    double width;
    double height;
    int axis;  // the enclosing stack's axis, or -1
    bool framed;
    bool operator==(const MeasureKey&) const = default;
};

struct MeasureAnswer {
    QSizeF size{NAN, NAN};  // NaN until measured (measured sizes are never NaN)
    std::shared_ptr<const PreparedText> text;

    bool measured() const { return !std::isnan(size.width()); }
};

class MeasureCache {
  public:
    MeasureCache();
    ~MeasureCache();
    MeasureCache(const MeasureCache&) = delete;
    MeasureCache& operator=(const MeasureCache&) = delete;

    // The answer kept for `view` under `key`, or null. Valid until the next `answer` call.
    MeasureAnswer* find(const ViewData& view, const MeasureKey& key);
    // The answer for `view` under `key`, made empty the first time. Valid until the next call.
    MeasureAnswer& answer(const ViewData& view, const MeasureKey& key);

  private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Entry {
        MeasureKey key;
        std::uint32_t next;  // the view's previous entry, or kNone
        MeasureAnswer answer;
    };
    struct Slot {
        const ViewData* view = nullptr;
        std::uint32_t head = kNone;  // the view's newest entry
    };
    struct Storage {
        std::vector<Slot> table;  // a power of two long, at most half full
        std::vector<Entry> entries;
        std::size_t views = 0;
    };

    // What the last pass on this thread left behind.
    static Storage& spare();
    Slot& slotOf(const ViewData* view);
    void grow();

    Storage storage_;
};

}  // namespace zuv::kit
