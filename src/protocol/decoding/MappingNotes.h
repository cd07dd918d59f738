#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuv {

// What mapping a message has to tell, in the order it happens. The mapping
// writes nothing itself; the runtime writes each note as a diagnostic line
// (app/core/MappingLines.h).
class MappingNotes {
  public:
    // First, for every message.
    virtual void typeRead(std::string_view type) = 0;
    virtual void patchesCounted(std::size_t count) = 0;
    // A flat node list that gives no tree, with the line saying why.
    virtual void flatTreeRefused(const std::string& line) = 0;
    // A type outside the fourteen; the message becomes quit.
    virtual void typeUnknown(std::string_view type) = 0;

  protected:
    ~MappingNotes() = default;
};

}  // namespace zuv
