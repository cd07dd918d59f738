#include "app/core/ValueText.h"

#include <variant>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using nlohmann::json;

template <class List, class AppendValue>
void appendList(std::string& out, const List& list, const AppendValue& appendValue) {
    out.push_back('[');
    const char* separator = "";
    for (const auto& element : list) {
        out += separator;
        appendValue(out, element);
        separator = ", ";
    }
    out.push_back(']');
}

// A map's items in key order, as a JSON object holds them.
template <class Map, class AppendValue>
void appendMap(std::string& out, const Map& map, const AppendValue& appendValue) {
    if (map.empty()) {
        out += "[:]";
        return;
    }
    out.push_back('[');
    const char* separator = "";
    for (const auto& [key, value] : map) {
        out += separator;
        debug_form::appendText(out, key);
        out += ": ";
        appendValue(out, value);
        separator = ", ";
    }
    out.push_back(']');
}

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
        case json::value_t::array:
            appendList(out, value,
                       [](std::string& to, const json& element) { appendDebugText(to, element); });
            break;
        case json::value_t::object:
            appendMap(out, value.get_ref<const json::object_t&>(),
                      [](std::string& to, const json& element) { appendDebugText(to, element); });
            break;
        default:
            out += "nil";
    }
}

void appendDebugText(std::string& out, const PlainValue& value) {
    std::visit(
        [&out](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "nil";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                debug_form::appendSigned(out, held);
            } else if constexpr (std::is_same_v<T, double>) {
                debug_form::appendFloat(out, held);
            } else if constexpr (std::is_same_v<T, bool>) {
                out += held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                debug_form::appendText(out, held);
            } else if constexpr (std::is_same_v<T, PlainList>) {
                appendList(out, held, [](std::string& to, const PlainValue& element) {
                    appendDebugText(to, element);
                });
            } else {
                appendMap(out, held, [](std::string& to, const PlainValue& element) {
                    appendDebugText(to, element);
                });
            }
        },
        value.v);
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

std::string debugText(const PlainValue& value) {
    std::string out;
    appendDebugText(out, value);
    return out;
}

std::string debugText(const std::map<std::string, AnyCodable>& values) {
    std::string out;
    appendMap(out, values, [](std::string& to, const AnyCodable& element) {
        appendDebugText(to, element.value);
    });
    return out;
}

}  // namespace zuv
