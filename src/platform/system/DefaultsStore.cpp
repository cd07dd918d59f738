#include "platform/system/DefaultsStore.h"

#include <fstream>
#include <iterator>

#include "platform/system/AtomicFile.h"
#include "platform/system/SafeFileName.h"
#include "protocol/codec/Limits.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

nlohmann::json loadObject(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return json::object();
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A damaged file reads as an empty suite, as a fresh one would.
    auto parsed = parseBoundedJson(text);
    if (!parsed || !parsed->is_object()) return json::object();
    return std::move(*parsed);
}

}  // namespace

std::optional<json> parseBoundedJson(std::string_view text) {
    bool tooDeep = false;
    const json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (std::size_t(depth) > wire::kMaxNestingDepth) tooDeep = true;
        return !tooDeep;
    };
    json parsed = json::parse(text, depthCheck, /*allow_exceptions=*/false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
    return parsed;
}

bool isStorable(const json& value) {
    if (value.is_null()) return false;
    if (!value.is_structured()) return true;
    for (const auto& element : value) {
        if (!isStorable(element)) return false;
    }
    return true;
}

DefaultsStore::DefaultsStore(const fs::path& configHome, std::string_view suiteName)
    : file_(configHome / "zuv" / "userdefaults" / (safeFileStem(suiteName) + ".json")),
      values_(loadObject(file_)) {}

std::optional<json> DefaultsStore::value(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return *found;
}

bool DefaultsStore::contains(const std::string& key) const {
    return values_.contains(key);
}

std::vector<std::string> DefaultsStore::keys() const {
    std::vector<std::string> out;
    for (const auto& item : values_.items()) out.push_back(item.key());
    return out;
}

std::error_code DefaultsStore::set(const std::string& key, json value) {
    if (!isStorable(value)) return std::make_error_code(std::errc::invalid_argument);
    values_[key] = std::move(value);
    return save();
}

std::error_code DefaultsStore::remove(const std::string& key) {
    if (values_.erase(key) == 0) return {};
    return save();
}

std::error_code DefaultsStore::clear() {
    values_ = json::object();
    std::error_code error;
    fs::remove(file_, error);
    return error;
}

std::error_code DefaultsStore::save() const {
    // Stored values may be anything the driver sent: replace bad UTF-8 rather than throw.
    return writeFileAtomically(file_, values_.dump(-1, ' ', false, json::error_handler_t::replace),
                               0600);
}

}  // namespace zuv::platform
