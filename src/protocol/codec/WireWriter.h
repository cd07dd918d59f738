#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zuv::wire {

// Appends MessagePack to a byte string, in the forms the driver expects:
// shortest integers (with -32 as int 8), floats always 64-bit.
class WireWriter {
  public:
    void nil() { out_.push_back(char(0xc0)); }
    void boolean(bool value) { out_.push_back(char(value ? 0xc3 : 0xc2)); }
    void integer(std::int64_t value);
    void fixedInt64(std::int64_t value);  // always int 64, whatever the value
    void float64(double value);
    void text(std::string_view value);
    void binary(std::span<const std::uint8_t> value);
    void arrayHeader(std::size_t count);
    void mapHeader(std::size_t count);

    [[nodiscard]] std::string& bytes() { return out_; }
    [[nodiscard]] std::string take() { return std::move(out_); }

  private:
    void head(std::uint8_t format, std::uint64_t value, int width);
    void sizedHeader(std::size_t count, std::uint8_t fix, std::uint8_t fixLimit, std::uint8_t first,
                     bool hasWidth8);

    std::string out_;
};

}  // namespace zuv::wire
