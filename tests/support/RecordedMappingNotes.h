#pragma once

// Keeps what the mapping tells, for tests to compare; the lines the runtime
// writes from it are app/core/MappingLines' (tests/app/core/MappingLinesTest).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/decoding/MappingNotes.h"

namespace zuv::testing {

struct RecordedMappingNotes final : MappingNotes {
    std::vector<std::string> types;
    std::vector<std::size_t> patchCounts;
    std::vector<std::string> refusals;
    std::vector<std::string> unknownTypes;

    void typeRead(std::string_view type) override { types.emplace_back(type); }
    void patchesCounted(std::size_t count) override { patchCounts.push_back(count); }
    void flatTreeRefused(const std::string& line) override { refusals.push_back(line); }
    void typeUnknown(std::string_view type) override { unknownTypes.emplace_back(type); }

    [[nodiscard]] bool empty() const {
        return types.empty() && patchCounts.empty() && refusals.empty() && unknownTypes.empty();
    }
};

}  // namespace zuv::testing
