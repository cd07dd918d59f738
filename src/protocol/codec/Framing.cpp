#include "protocol/codec/Framing.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zuv::wire {
namespace {

std::uint32_t readLength(std::string_view bytes) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthPrefixSize; ++i) {
        length = (length << 8) | std::uint8_t(bytes[i]);
    }
    return length;
}

}  // namespace

std::array<char, kLengthPrefixSize> lengthPrefix(std::size_t length) {
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("frame body of " + std::to_string(length) +
                                " bytes is too long for its length prefix");
    }
    std::array<char, kLengthPrefixSize> prefix{};
    for (std::size_t i = 0; i < kLengthPrefixSize; ++i) {
        prefix[i] = char(length >> (8 * (kLengthPrefixSize - 1 - i)));
    }
    return prefix;
}

std::string framed(std::string_view body) {
    const auto prefix = lengthPrefix(body.size());
    std::string frame;
    frame.reserve(kLengthPrefixSize + body.size());
    frame.append(prefix.data(), prefix.size());
    frame.append(body);
    return frame;
}

void FrameCutter::append(std::string_view bytes) {
    const std::span<char> room = space(bytes.size());
    std::copy(bytes.begin(), bytes.end(), room.begin());
    commit(bytes.size());
}

std::span<char> FrameCutter::space(std::size_t size) {
    // Taken frames go first, so the buffer never outgrows one frame and a read.
    if (start_ > 0) {
        std::copy(buffer_.begin() + std::ptrdiff_t(start_), buffer_.begin() + std::ptrdiff_t(end_),
                  buffer_.begin());
        end_ -= start_;
        start_ = 0;
    }
    // Grown only, so a steady stream of frames allocates nothing.
    if (buffer_.size() < end_ + size) buffer_.resize(end_ + size);
    return {buffer_.data() + end_, size};
}

void FrameCutter::shrink(std::size_t kept) {
    if (buffered() > 0 || buffer_.capacity() <= kept) return;
    std::string().swap(buffer_);
    start_ = end_ = 0;
}

void FrameCutter::commit(std::size_t count) {
    end_ = std::min(end_ + count, buffer_.size());
}

std::size_t FrameCutter::missing() const {
    const std::size_t available = buffered();
    if (available < kLengthPrefixSize) return 0;
    const std::uint32_t length = readLength(std::string_view(buffer_).substr(start_));
    if (length > kMaxFrameLength) return 0;
    const std::size_t whole = kLengthPrefixSize + std::size_t(length);
    return whole > available ? whole - available : 0;
}

FrameCutter::Step FrameCutter::next() {
    const std::size_t available = buffered();
    if (available < kLengthPrefixSize) return {Step::Kind::needLengthPrefix, available, 0, {}};
    const std::string_view held = std::string_view(buffer_).substr(start_, end_ - start_);
    const std::uint32_t length = readLength(held);
    if (length > kMaxFrameLength) return {Step::Kind::tooLong, available, length, {}};
    Step step{Step::Kind::needBody, available, length, {}};
    if (available < step.frameSize()) return step;
    step.kind = Step::Kind::frame;
    step.body = held.substr(kLengthPrefixSize, length);
    start_ += std::size_t(step.frameSize());
    return step;
}

}  // namespace zuv::wire
