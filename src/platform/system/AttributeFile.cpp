#include "platform/system/AttributeFile.h"

#include <charconv>
#include <fstream>

namespace zuv::platform {
namespace {

// Attribute files are a few bytes; a cap keeps a hostile tree from costing memory.
constexpr std::size_t kMaxAttributeBytes = 4096;

constexpr const char* kWhitespace = " \t\r\n";

}  // namespace

std::optional<std::string> readAttribute(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(kMaxAttributeBytes, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) return std::nullopt;
    text.resize(std::size_t(in.gcount()));
    const auto end = text.find_last_not_of(kWhitespace);
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::optional<std::int64_t> readIntegerAttribute(const std::filesystem::path& file) {
    const auto text = readAttribute(file);
    if (!text) return std::nullopt;
    const auto start = text->find_first_not_of(kWhitespace);
    if (start == std::string::npos) return std::nullopt;
    std::int64_t value = 0;
    const char* first = text->data() + start;
    const char* last = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(first, last, value);
    if (error != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace zuv::platform
