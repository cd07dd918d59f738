#include "protocol/AnyCodable.h"

#include "protocol/codec/Utf8.h"

namespace zuv {

PlainMap unwrap(const std::map<std::string, AnyCodable>& values) {
    PlainMap out;
    for (const auto& [key, dynamic] : values) out.emplace(key, dynamic.value);
    return out;
}

namespace wire {

PlainValue Codec<PlainValue>::read(const Object& value, const ReadContext& context) {
    using msgpack::type::object_type;
    switch (value.type) {
        case object_type::POSITIVE_INTEGER:
            if (value.via.u64 > std::uint64_t(INT64_MAX)) return {};
            return std::int64_t(value.via.u64);
        case object_type::NEGATIVE_INTEGER:
            return value.via.i64;
        case object_type::FLOAT64:
            return value.via.f64;
        case object_type::BOOLEAN:
            return value.via.boolean;
        case object_type::STR: {
            const std::string_view text(value.via.str.ptr, value.via.str.size);
            if (!isValidUtf8(text)) return {};
            return std::string(text);
        }
        case object_type::ARRAY: {
            PlainList list;
            list.reserve(value.via.array.size);
            for (std::uint32_t i = 0; i < value.via.array.size; ++i) {
                list.push_back(read(value.via.array.ptr[i], context));
            }
            return list;
        }
        case object_type::MAP: {
            PlainMap map;
            for (std::uint32_t i = 0; i < value.via.map.size; ++i) {
                const auto& entry = value.via.map.ptr[i];
                if (entry.key.type != object_type::STR) continue;
                map.insert_or_assign(std::string(entry.key.via.str.ptr, entry.key.via.str.size),
                                     read(entry.val, context));
            }
            return map;
        }
        default:
            return {};
    }
}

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
