#include "app/core/ValueText.h"

#include <variant>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using nlohmann::json;

void appendDebugText(std::string& out, const json& value) {
    switch (value.type()) {
        case json::value_t::string:
            debug_form::appendText(out, value.get_ref<const std::string&>());
            break;
        case json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case json::value_t::number_integer:
            debug_form::appendSigned(out, value.get<std::int64_t>());
            break;
        case json::value_t::number_unsigned:
            debug_form::appendUnsigned(out, value.get<std::uint64_t>());
            break;
        case json::value_t::number_float:
            debug_form::appendFloat(out, value.get<double>());
            break;
        case json::value_t::array: {
            out.push_back('[');
            const char* separator = "";
            for (const auto& element : value) {
                out += separator;
                appendDebugText(out, element);
                separator = ", ";
            }
            out.push_back(']');
            break;
        }
        case json::value_t::object: {
            if (value.empty()) {
                out += "[:]";
                break;
            }
            out.push_back('[');
            const char* separator = "";
            for (const auto& item : value.items()) {
                out += separator;
                debug_form::appendText(out, item.key());
                out += ": ";
                appendDebugText(out, item.value());
                separator = ", ";
            }
            out.push_back(']');
            break;
        }
        default:
            out += "nil";
    }
}

}  // namespace

json toJson(const PlainValue& value) {
    return std::visit(
        [](const auto& held) -> json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, PlainList>) {
                json list = json::array();
                for (const auto& element : held) list.push_back(toJson(element));
                return list;
            } else if constexpr (std::is_same_v<T, PlainMap>) {
                json map = json::object();
                for (const auto& [key, element] : held) map[key] = toJson(element);
                return map;
            } else {
                return held;
            }
        },
        value.v);
}

std::string debugText(const json& value) {
    std::string out;
    appendDebugText(out, value);
    return out;
}

}  // namespace zuv
