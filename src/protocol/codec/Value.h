#pragma once

// A MessagePack value read where it stands in bytes the frame scanner has
// checked: nothing is unpacked ahead, a reader asks for what it needs. The
// scanner's container spans let a reader step over a whole container at once,
// so a record can look up its keys before it reads their values.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace zuv::wire {

enum class Kind : std::uint8_t {
    nil,
    boolean,
    positiveInteger,
    negativeInteger,
    float32,
    float64,
    text,
    binary,
    array,
    map,
    extension,
};

// One container of a scanned value, in the order containers start: how many
// bytes it takes and the position of the first container after it.
struct ContainerSpan {
    std::uint32_t length;
    std::uint32_t next;
};

class Value {
  public:
    Value() = default;  // left unset: only a slot to assign to
    Value(const std::uint8_t* at, const ContainerSpan* spans, std::uint32_t container)
        : at_(at), spans_(spans), container_(container) {}

    [[nodiscard]] Kind kind() const {
        const std::uint8_t lead = *at_;
        if (lead <= 0x7f) return Kind::positiveInteger;
        if (lead >= 0xe0) return Kind::negativeInteger;
        if (lead >= 0xd0 && lead <= 0xd3) {
            return (at_[1] & 0x80) != 0 ? Kind::negativeInteger : Kind::positiveInteger;
        }
        return kLeadKinds[lead - 0x80];
    }

    // The lead byte, which names the value's format.
    [[nodiscard]] std::uint8_t formatByte() const { return *at_; }

    [[nodiscard]] bool boolean() const { return *at_ == 0xc3; }

    // Any integer; a uint 64 beyond the signed range comes out as its bits.
    [[nodiscard]] std::uint64_t u64() const {
        const std::uint8_t lead = *at_;
        if (lead <= 0x7f) return lead;
        if (lead >= 0xe0) return std::uint64_t(std::int64_t(std::int8_t(lead)));
        if (lead >= 0xcc && lead <= 0xcf) return bigEndian(1, std::size_t(1) << (lead - 0xcc));
        // int 8 … int 64: sign-extended from their width.
        const std::size_t width = std::size_t(1) << (lead - 0xd0);
        const std::uint64_t bits = bigEndian(1, width);
        const unsigned shift = unsigned(64 - 8 * width);
        return shift == 0 ? bits : std::uint64_t(std::int64_t(bits << shift) >> shift);
    }
    [[nodiscard]] std::int64_t i64() const { return std::int64_t(u64()); }

    // A float 32 widened, or a float 64.
    [[nodiscard]] double f64() const {
        if (*at_ == 0xca) return double(std::bit_cast<float>(std::uint32_t(bigEndian(1, 4))));
        return std::bit_cast<double>(bigEndian(1, 8));
    }

    // The bytes of a text or of binary data.
    [[nodiscard]] std::string_view text() const {
        const std::uint8_t lead = *at_;
        if (lead >= 0xa0 && lead <= 0xbf) return bytesAt(1, lead & 0x1f);
        const std::size_t width = std::size_t(1) << (lead - (lead >= 0xd9 ? 0xd9 : 0xc4));
        return bytesAt(1 + width, bigEndian(1, width));
    }
    [[nodiscard]] std::string_view binary() const { return text(); }

    // Elements of an array, entries of a map.
    [[nodiscard]] std::uint32_t size() const {
        const std::uint8_t lead = *at_;
        if (lead <= 0x9f) return lead & 0x0f;
        return std::uint32_t(bigEndian(1, (lead & 1) == 0 ? 2 : 4));
    }

    // Calls f(index, element) for each element; f may return false to stop.
    template <class F>
    void forEachElement(F&& f) const {
        Value item = firstItem();
        for (std::uint32_t i = 0, n = size(); i < n; ++i) {
            if (!call(f, i, item)) return;
            if (i + 1 < n) item = item.next();
        }
    }

    // Calls f(key, value) for each entry in order; f may return false to stop.
    template <class F>
    void forEachEntry(F&& f) const {
        Value key = firstItem();
        for (std::uint32_t i = 0, n = size(); i < n; ++i) {
            const Value value = key.next();
            if (!call(f, key, value)) return;
            if (i + 1 < n) key = value.next();
        }
    }

    // The whole value as it stands in the bytes, containers with their items.
    [[nodiscard]] std::string_view encoded() const {
        return bytesAt(0, isContainer() ? spans_[container_].length : scalarSize());
    }

  private:
    // Kinds of the lead bytes 0x80…0xdf (the signed integers are settled by
    // their sign, and 0xc1 never passes the scan).
    static constexpr auto kLeadKinds = [] {
        std::array<Kind, 0x60> kinds{};
        const auto fill = [&](unsigned from, unsigned to, Kind kind) {
            for (unsigned lead = from; lead <= to; ++lead) kinds[lead - 0x80] = kind;
        };
        fill(0x80, 0x8f, Kind::map);
        fill(0x90, 0x9f, Kind::array);
        fill(0xa0, 0xbf, Kind::text);
        fill(0xc0, 0xc1, Kind::nil);
        fill(0xc2, 0xc3, Kind::boolean);
        fill(0xc4, 0xc6, Kind::binary);
        fill(0xc7, 0xc9, Kind::extension);
        fill(0xca, 0xca, Kind::float32);
        fill(0xcb, 0xcb, Kind::float64);
        fill(0xcc, 0xd3, Kind::positiveInteger);
        fill(0xd4, 0xd8, Kind::extension);
        fill(0xd9, 0xdb, Kind::text);
        fill(0xdc, 0xdd, Kind::array);
        fill(0xde, 0xdf, Kind::map);
        return kinds;
    }();

    template <class F, class... A>
    static bool call(F& f, const A&... args) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const A&...>, bool>) {
            return f(args...);
        } else {
            f(args...);
            return true;
        }
    }

    [[nodiscard]] std::uint64_t bigEndian(std::size_t offset, std::size_t width) const {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v = (v << 8) | at_[offset + i];
        return v;
    }

    [[nodiscard]] std::string_view bytesAt(std::size_t offset, std::uint64_t length) const {
        return {reinterpret_cast<const char*>(at_ + offset), std::size_t(length)};
    }

    [[nodiscard]] bool isContainer() const {
        const std::uint8_t lead = *at_;
        return (lead >= 0x80 && lead <= 0x9f) || (lead >= 0xdc && lead <= 0xdf);
    }

    [[nodiscard]] Value firstItem() const {
        const std::size_t header = *at_ <= 0x9f ? 1 : (*at_ & 1) == 0 ? 3 : 5;
        return {at_ + header, spans_, container_ + 1};
    }

    // The value after this one. A scalar leaves the next container where it was.
    [[nodiscard]] Value next() const {
        if (isContainer()) {
            const ContainerSpan& span = spans_[container_];
            return {at_ + span.length, spans_, span.next};
        }
        return {at_ + scalarSize(), spans_, container_};
    }

    [[nodiscard]] std::size_t scalarSize() const {
        const std::uint8_t lead = *at_;
        if (lead <= 0x7f || lead >= 0xe0) return 1;
        if (lead <= 0xbf) return 1 + (lead & 0x1f);  // fixstr
        switch (lead) {
            case 0xc4:
            case 0xc5:
            case 0xc6: {
                const std::size_t width = std::size_t(1) << (lead - 0xc4);
                return 1 + width + bigEndian(1, width);
            }
            case 0xc7:
            case 0xc8:
            case 0xc9: {
                const std::size_t width = std::size_t(1) << (lead - 0xc7);
                return 2 + width + bigEndian(1, width);
            }
            case 0xca:
                return 5;
            case 0xcb:
                return 9;
            case 0xcc:
            case 0xcd:
            case 0xce:
            case 0xcf:
                return 1 + (std::size_t(1) << (lead - 0xcc));
            case 0xd0:
            case 0xd1:
            case 0xd2:
            case 0xd3:
                return 1 + (std::size_t(1) << (lead - 0xd0));
            case 0xd4:
            case 0xd5:
            case 0xd6:
            case 0xd7:
            case 0xd8:
                return 2 + (std::size_t(1) << (lead - 0xd4));
            case 0xd9:
            case 0xda:
            case 0xdb: {
                const std::size_t width = std::size_t(1) << (lead - 0xd9);
                return 1 + width + bigEndian(1, width);
            }
            default:
                return 1;  // nil, false, true
        }
    }

    const std::uint8_t* at_;
    const ContainerSpan* spans_;
    std::uint32_t container_;  // this container's span, or the next container's
};

}  // namespace zuv::wire
