#pragma once

// The stream framing of the driver connection: every frame is a 4-byte
// big-endian body length, then the body.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zuv::wire {

inline constexpr std::size_t kLengthPrefixSize = 4;

// The longest body a driver may announce. Far beyond any real frame: a longer
// prefix is garbage or hostile, and waiting for its body would buffer without end.
inline constexpr std::uint32_t kMaxFrameLength = 256u << 20;

// The prefix announcing `length` body bytes. Throws std::length_error past
// what four bytes can announce.
std::array<char, kLengthPrefixSize> lengthPrefix(std::size_t length);

// `body` with its prefix in front.
std::string framed(std::string_view body);

// Cuts a byte stream into frame bodies. It holds at most the frame in
// progress and the bytes appended since.
class FrameCutter {
  public:
    struct Step {
        enum class Kind {
            needLengthPrefix,  // fewer than four bytes held
            needBody,          // the body is not all there yet
            frame,             // `body` is the next frame's body
            tooLong,           // the prefix announces more than kMaxFrameLength
        };
        Kind kind;
        std::size_t available;  // bytes held when the step began
        std::uint32_t length;   // the announced body length; 0 before the prefix is in
        // For `frame`: the body, valid until the next append.
        std::string_view body;

        // The bytes the whole frame takes, prefix included.
        [[nodiscard]] std::uint64_t frameSize() const {
            return std::uint64_t(length) + kLengthPrefixSize;
        }
    };

    void append(std::string_view bytes);
    // Room for at least `size` more bytes at the end, for a read to fill;
    // commit() then takes what it filled. Earlier bodies are gone after it.
    std::span<char> space(std::size_t size);
    void commit(std::size_t count);
    // Once nothing is held, gives back room grown past `kept` bytes, so a
    // large frame's room is not kept for the small ones after it. Earlier
    // bodies are gone after it.
    void shrink(std::size_t kept);
    // Takes the next whole frame when it is there. A `tooLong` step repeats
    // for good: the stream cannot be resynchronised past it.
    Step next();
    // Bytes held that no frame has taken yet.
    [[nodiscard]] std::size_t buffered() const { return end_ - start_; }
    // Bytes the frame in progress still lacks once its prefix is in; 0 before
    // that, when it is whole or when its prefix is over the limit.
    [[nodiscard]] std::size_t missing() const;

  private:
    std::string buffer_;     // storage: only [start_, end_) is held
    std::size_t start_ = 0;  // bytes before it belong to frames already taken
    std::size_t end_ = 0;
};

}  // namespace zuv::wire
