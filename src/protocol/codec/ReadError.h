#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zuv::wire {

// Why a frame (or a JSON-rules read) was refused. Readers throw it; record and
// list readers prepend where they were, so the text names the failing value.
class ReadError : public std::exception {
  public:
    explicit ReadError(std::string reason) : reason_(std::move(reason)) { compose(); }

    void prependKey(std::string_view key) {
        const bool joined = path_.empty() || path_.front() == '[';
        path_.insert(0, joined ? std::string(key) : std::string(key) + ".");
        compose();
    }

    void prependIndex(std::size_t index) {
        const bool joined = path_.empty() || path_.front() == '[';
        // Built step by step: g++ 12 misreads a chain of + here (-Wrestrict).
        std::string step = "[";
        step += std::to_string(index);
        step += joined ? "]" : "].";
        path_.insert(0, step);
        compose();
    }

    [[nodiscard]] const std::string& reason() const { return reason_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const char* what() const noexcept override { return text_.c_str(); }

  private:
    // The reason first, in the codec's words; where it failed after it.
    void compose() { text_ = path_.empty() ? reason_ : reason_ + " at " + path_; }

    std::string reason_;
    std::string path_;
    std::string text_;
};

}  // namespace zuv::wire
