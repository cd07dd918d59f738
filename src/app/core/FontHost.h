#pragma once

// What the dispatcher asks of the render engine's font manager. Main thread only.

#include <map>
#include <string>

namespace zuv {

class FontHost {
  public:
    virtual ~FontHost() = default;

    // Custom font name to a local path or an http(s) address; answers nothing.
    virtual void registerFonts(const std::map<std::string, std::string>& fonts) = 0;
};

}  // namespace zuv
