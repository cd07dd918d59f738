#include "protocol/codec/FrameScanner.h"

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/codec/ReadError.h"
#include "protocol/codec/Utf8.h"

namespace zuv::wire {
namespace {

class Scanner {
  public:
    Scanner(std::string_view bytes, std::size_t maxDepth, std::vector<ContainerSpan>* spans)
        : bytes_(bytes), maxDepth_(maxDepth), spans_(spans) {}

    std::size_t run() {
        do {
            const bool isKey = !open_.empty() && open_.back().isMap && open_.back().keyNext;
            const std::size_t depthBefore = open_.size();
            value(isKey);
            if (open_.size() > depthBefore) {
                if (open_.back().itemsLeft > 0) continue;  // read its items next
                close();  // an empty container is one finished item
            }
            finishItem();
        } while (!open_.empty());
        return pos_;
    }

  private:
    struct Container {
        std::uint64_t itemsLeft;  // map: keys and values counted separately
        std::size_t start;        // where its header begins
        std::size_t span;         // its entry in spans_, when they are kept
        bool isMap;
        bool keyNext;
    };

    [[noreturn]] void fail(const std::string& why) const {
        throw ReadError("malformed frame at byte " + std::to_string(pos_) + ": " + why);
    }

    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::uint64_t bigEndian(std::size_t width) {
        if (remaining() < width) fail("truncated");
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v = (v << 8) | std::uint8_t(bytes_[pos_ + i]);
        pos_ += width;
        return v;
    }

    void skip(std::uint64_t count) {
        if (count > remaining()) fail("truncated");
        pos_ += count;
    }

    void text(std::uint64_t length, bool isKey) {
        if (length > remaining()) fail("truncated string");
        if (isKey && !isValidUtf8(bytes_.substr(pos_, length))) fail("map key is not UTF-8");
        pos_ += length;
    }

    void open(std::uint64_t count, bool isMap) {
        const std::uint64_t items = isMap ? count * 2 : count;
        if (items > remaining()) fail("container claims more items than bytes left");
        if (open_.size() >= maxDepth_) fail("nesting deeper than " + std::to_string(maxDepth_));
        std::size_t span = 0;
        if (spans_ != nullptr) {
            span = spans_->size();
            spans_->push_back({});
        }
        open_.push_back({items, headerStart_, span, isMap, true});
    }

    void close() {
        const Container& c = open_.back();
        if (spans_ != nullptr) {
            (*spans_)[c.span] = {std::uint32_t(pos_ - c.start), std::uint32_t(spans_->size())};
        }
        open_.pop_back();
    }

    void value(bool isKey) {
        if (remaining() == 0) fail("truncated");
        headerStart_ = pos_;
        const std::uint8_t b = std::uint8_t(bytes_[pos_++]);
        if (isKey) {
            if (b >= 0xa0 && b <= 0xbf) return text(b & 0x1f, true);
            if (b >= 0xd9 && b <= 0xdb) return text(bigEndian(std::size_t(1) << (b - 0xd9)), true);
            fail("map key is not a string");
        }
        if (b <= 0x7f || b >= 0xe0) return;  // fixints
        if (b <= 0x8f) return open(b & 0x0f, true);
        if (b <= 0x9f) return open(b & 0x0f, false);
        if (b <= 0xbf) return text(b & 0x1f, false);
        switch (b) {
            case 0xc0:
            case 0xc2:
            case 0xc3:
                return;
            case 0xc1:
                fail("reserved byte 0xc1");
            case 0xc4:
            case 0xc5:
            case 0xc6:
                return skip(bigEndian(std::size_t(1) << (b - 0xc4)));
            case 0xc7:
            case 0xc8:
            case 0xc9:
                return skip(bigEndian(std::size_t(1) << (b - 0xc7)) + 1);
            case 0xca:
                return skip(4);
            case 0xcb:
                return skip(8);
            case 0xcc:
            case 0xcd:
            case 0xce:
            case 0xcf:
                return skip(std::size_t(1) << (b - 0xcc));
            case 0xd0:
            case 0xd1:
            case 0xd2:
            case 0xd3:
                return skip(std::size_t(1) << (b - 0xd0));
            case 0xd4:
            case 0xd5:
            case 0xd6:
            case 0xd7:
            case 0xd8:
                return skip((std::size_t(1) << (b - 0xd4)) + 1);
            case 0xd9:
            case 0xda:
            case 0xdb:
                return text(bigEndian(std::size_t(1) << (b - 0xd9)), false);
            case 0xdc:
            case 0xdd:
                return open(bigEndian(b == 0xdc ? 2 : 4), false);
            case 0xde:
            case 0xdf:
                return open(bigEndian(b == 0xde ? 2 : 4), true);
            default:
                fail("unknown format byte");
        }
    }

    // Counts one finished item against its container, closing every
    // container that it completes.
    void finishItem() {
        while (!open_.empty()) {
            Container& c = open_.back();
            --c.itemsLeft;
            if (c.isMap) c.keyNext = !c.keyNext;
            if (c.itemsLeft > 0) return;
            close();
        }
    }

    // One stack per thread, kept from frame to frame so a scan allocates nothing
    // once the thread has seen its deepest frame.
    static std::vector<Container>& emptyStack() {
        thread_local std::vector<Container> stack;
        stack.clear();
        return stack;
    }

    std::string_view bytes_;
    std::size_t maxDepth_;
    std::vector<ContainerSpan>* spans_;
    std::size_t pos_ = 0;
    std::size_t headerStart_ = 0;
    std::vector<Container>& open_ = emptyStack();
};

}  // namespace

std::size_t scanValue(std::string_view bytes, std::size_t maxDepth) {
    return Scanner(bytes, maxDepth, nullptr).run();
}

std::size_t scanValue(std::string_view bytes, std::vector<ContainerSpan>& spans,
                      std::size_t maxDepth) {
    spans.clear();
    return Scanner(bytes, maxDepth, &spans).run();
}

}  // namespace zuv::wire
