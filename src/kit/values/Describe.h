#pragma once

// Small text helpers shared by the description dumps.

#include <optional>
#include <string>
#include <string_view>

namespace zuv::kit {

// Shortest text that reads back as the same double ("8", "0.5", "inf").
std::string formatNumber(double value);

// A text in double quotes with quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text);

// Builds "name=value" pairs separated by blanks; absent optionals are left out.
class Fields {
  public:
    Fields& add(std::string_view name, double value);
    Fields& add(std::string_view name, const std::optional<double>& value);
    Fields& add(std::string_view name, std::string_view value);
    Fields& addQuoted(std::string_view name, std::string_view value);
    Fields& flag(std::string_view name, bool on);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace zuv::kit
