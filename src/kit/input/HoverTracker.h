#pragma once

// Turns the hover regions under the pointer after each move into enter and
// leave changes, each reported once per crossing. Regions are known by a key
// the caller chooses (a live node's place, say); keys compare with ==.

#include <algorithm>
#include <string>
#include <vector>

namespace zuv::kit {

template <class Key = std::string>
class HoverTracker {
  public:
    struct Change {
        Key region;
        bool inside = false;
        bool operator==(const Change&) const = default;
    };

    // Leaves first (in the order the regions were entered), then enters (in
    // the order given).
    std::vector<Change> update(const std::vector<Key>& underPointer) {
        std::vector<Change> changes;
        std::vector<Key> stillInside;
        for (const Key& region : inside_) {
            if (contains(underPointer, region)) {
                stillInside.push_back(region);
            } else {
                changes.push_back({region, false});
            }
        }
        for (const Key& region : underPointer) {
            if (contains(stillInside, region)) continue;
            stillInside.push_back(region);
            changes.push_back({region, true});
        }
        inside_ = std::move(stillInside);
        return changes;
    }

    // The pointer left the window.
    std::vector<Change> leaveAll() { return update({}); }

    bool isInside(const Key& region) const { return contains(inside_, region); }

    // The region is gone: it reports nothing more, not even leaving.
    void forget(const Key& region) { std::erase(inside_, region); }

  private:
    static bool contains(const std::vector<Key>& keys, const Key& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    std::vector<Key> inside_;
};

}  // namespace zuv::kit
