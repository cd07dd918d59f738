#pragma once

// The values of a record with many optional fields of which a node uses a
// few: a presence mask, and one compact array holding the present values in
// field order. An absent field costs one bit; a present one a slot wide
// enough for the largest field type (texts keep their short-string buffer).

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zuv {

template <class... Stored>
class SparseFields {
  public:
    static constexpr std::size_t kCount = sizeof...(Stored);

    template <std::size_t I>
    using Value = std::tuple_element_t<I, std::tuple<Stored...>>;

    SparseFields() = default;
    SparseFields(const SparseFields& other) : mask_(other.mask_) {
        if (other.count_ == 0) return;
        reallocate(other.count_);
        forEachPresent([&](std::size_t field, std::size_t rank) {
            kOps[field].copy(slots_[rank].bytes, other.slots_[rank].bytes);
            ++count_;
        });
    }
    SparseFields(SparseFields&& other) noexcept { swap(other); }
    SparseFields& operator=(SparseFields other) noexcept {
        swap(other);
        return *this;
    }
    ~SparseFields() {
        clear();
        ::operator delete(slots_, std::align_val_t(kSlotAlign));
    }

    [[nodiscard]] bool has(std::size_t field) const {
        return (mask_[field / 64] >> (field % 64)) & 1U;
    }
    [[nodiscard]] bool empty() const { return count_ == 0; }
    [[nodiscard]] std::size_t size() const { return count_; }

    template <std::size_t I>
    [[nodiscard]] const Value<I>* find() const {
        if (!has(I)) return nullptr;
        return std::launder(reinterpret_cast<const Value<I>*>(slots_[rank(I)].bytes));
    }

    // Sets field I, replacing any value it held.
    template <std::size_t I, class... Args>
    Value<I>& emplace(Args&&... args) {
        if (has(I)) {
            auto* held = std::launder(reinterpret_cast<Value<I>*>(slots_[rank(I)].bytes));
            *held = Value<I>(std::forward<Args>(args)...);
            return *held;
        }
        Value<I> value(std::forward<Args>(args)...);
        Slot& slot = openSlot(I);
        return *new (slot.bytes) Value<I>(std::move(value));
    }

    template <std::size_t I>
    void erase() {
        if (!has(I)) return;
        const std::size_t at = rank(I);
        kOps[I].destroy(slots_[at].bytes);
        std::size_t next = at + 1;
        forEachPresent([&](std::size_t field, std::size_t rank) {
            if (rank < next) return;
            kOps[field].relocate(slots_[rank - 1].bytes, slots_[rank].bytes);
            ++next;
        });
        mask_[I / 64] &= ~(std::uint64_t(1) << (I % 64));
        --count_;
    }

    // Room for `count` fields, so a read that knows how many it will set
    // allocates once.
    void reserve(std::size_t count) {
        if (count > capacity_) reallocate(count);
    }

    // Every present field pairwise with `other`'s, through Same::same.
    template <class Same>
    [[nodiscard]] bool equals(const SparseFields& other) const {
        if (mask_ != other.mask_) return false;
        bool equal = true;
        forEachPresent([&](std::size_t field, std::size_t rank) {
            if (equal) {
                equal = kSame<Same>[field](slots_[rank].bytes, other.slots_[rank].bytes);
            }
        });
        return equal;
    }

    // Calls visit(field, rank) for each present field in field order.
    template <class Visit>
    void forEachPresent(Visit&& visit) const {
        std::size_t rank = 0;
        for (std::size_t word = 0; word < kWords; ++word) {
            for (std::uint64_t bits = mask_[word]; bits != 0; bits &= bits - 1) {
                visit(word * 64 + std::size_t(std::countr_zero(bits)), rank++);
            }
        }
    }

  private:
    static constexpr std::size_t kWords = (kCount + 63) / 64;
    static constexpr std::size_t kSlotSize = std::max({sizeof(Stored)...});
    static constexpr std::size_t kSlotAlign = std::max({alignof(Stored)...});

    struct Slot {
        alignas(kSlotAlign) unsigned char bytes[kSlotSize];
    };

    struct Ops {
        void (*copy)(void* to, const void* from);
        void (*relocate)(void* to, void* from);  // move, then end the source
        void (*destroy)(void* at);
    };

    template <std::size_t I>
    static constexpr Ops opsFor() {
        using V = Value<I>;
        return {[](void* to, const void* from) {
                    new (to) V(*std::launder(static_cast<const V*>(from)));
                },
                [](void* to, void* from) {
                    V* source = std::launder(static_cast<V*>(from));
                    new (to) V(std::move(*source));
                    source->~V();
                },
                [](void* at) { std::launder(static_cast<V*>(at))->~V(); }};
    }

    static constexpr std::array<Ops, kCount> kOps =
        []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Ops, kCount>{opsFor<I>()...};
    }
    (std::make_index_sequence<kCount>{});

    template <class Same, std::size_t I>
    static bool sameAt(const void* a, const void* b) {
        using V = Value<I>;
        return Same::same(*std::launder(static_cast<const V*>(a)),
                          *std::launder(static_cast<const V*>(b)));
    }

    template <class Same>
    static constexpr auto kSame = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<bool (*)(const void*, const void*), kCount>{&sameAt<Same, I>...};
    }
    (std::make_index_sequence<kCount>{});

    [[nodiscard]] std::size_t rank(std::size_t field) const {
        std::size_t below = 0;
        for (std::size_t word = 0; word < field / 64; ++word) {
            below += std::size_t(std::popcount(mask_[word]));
        }
        const std::uint64_t lower = (std::uint64_t(1) << (field % 64)) - 1;
        return below + std::size_t(std::popcount(mask_[field / 64] & lower));
    }

    // Marks `field` present and returns its raw slot, shifting later ones up.
    Slot& openSlot(std::size_t field) {
        if (count_ == capacity_) reallocate(std::max<std::size_t>(4, capacity_ * 2));
        const std::size_t at = rank(field);
        std::size_t rankNow = count_;
        // Walk the later fields from the last down, moving each up one slot.
        std::array<std::uint16_t, kCount> later{};
        std::size_t laterCount = 0;
        forEachPresent([&](std::size_t present, std::size_t r) {
            if (r >= at) later[laterCount++] = std::uint16_t(present);
        });
        while (laterCount > 0) {
            --laterCount;
            kOps[later[laterCount]].relocate(slots_[rankNow].bytes, slots_[rankNow - 1].bytes);
            --rankNow;
        }
        mask_[field / 64] |= std::uint64_t(1) << (field % 64);
        ++count_;
        return slots_[at];
    }

    void reallocate(std::size_t capacity) {
        auto* fresh = static_cast<Slot*>(
            ::operator new(capacity * sizeof(Slot), std::align_val_t(kSlotAlign)));
        forEachPresent([&](std::size_t field, std::size_t rank) {
            if (rank < count_) kOps[field].relocate(fresh[rank].bytes, slots_[rank].bytes);
        });
        ::operator delete(slots_, std::align_val_t(kSlotAlign));
        slots_ = fresh;
        capacity_ = std::uint16_t(capacity);
    }

    void clear() {
        forEachPresent([&](std::size_t field, std::size_t rank) {
            if (rank < count_) kOps[field].destroy(slots_[rank].bytes);
        });
        count_ = 0;
        mask_ = {};
    }

    void swap(SparseFields& other) noexcept {
        std::swap(mask_, other.mask_);
        std::swap(slots_, other.slots_);
        std::swap(count_, other.count_);
        std::swap(capacity_, other.capacity_);
    }

    std::array<std::uint64_t, kWords> mask_{};
    Slot* slots_ = nullptr;
    std::uint16_t count_ = 0;
    std::uint16_t capacity_ = 0;
};

}  // namespace zuv
