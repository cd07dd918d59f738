#pragma once

#include <iostream>

#include "protocol/decoding/MappingNotes.h"

namespace zuv {

// Writes what the mapping tells as the runtime's diagnostic lines:
// "parseMessage: type =" ..., the patch count, a refused flat list's line and
// "Unknown message type: ".
class MappingLines final : public MappingNotes {
  public:
    explicit MappingLines(std::ostream& out) : out_(out) {}

    void typeRead(std::string_view type) override;
    void patchesCounted(std::size_t count) override;
    void flatTreeRefused(const std::string& line) override;
    void typeUnknown(std::string_view type) override;

  private:
    std::ostream& out_;
};

}  // namespace zuv
