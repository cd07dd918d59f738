#include "protocol/AnyCodable.h"

namespace zuv {

PlainMap unwrap(const std::map<std::string, AnyCodable>& values) {
    PlainMap out;
    for (const auto& [key, dynamic] : values) out.emplace(key, dynamic.value);
    return out;
}

namespace wire {

void Codec<PlainValue>::write(WireWriter& out, const PlainValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out.nil();
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.integer(v);
            } else if constexpr (std::is_same_v<T, double>) {
                out.float64(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.boolean(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.text(v);
            } else if constexpr (std::is_same_v<T, PlainList>) {
                out.arrayHeader(v.size());
                for (const auto& element : v) write(out, element);
            } else {
                out.mapHeader(v.size());
                for (const auto& [key, element] : v) {
                    out.text(key);
                    write(out, element);
                }
            }
        },
        value.v);
}

}  // namespace wire
}  // namespace zuv
