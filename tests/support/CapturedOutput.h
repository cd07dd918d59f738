#pragma once

// A stream that several threads may write to while a test reads and waits
// on what has been written so far.
//
//   CapturedOutput out;
//   SocketServer server(path, out.stream());
//   ASSERT_TRUE(out.waitFor("Socket server listening on"));

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace zuv::testing {

class CapturedOutput : private std::streambuf {
  public:
    CapturedOutput() : stream_(this) {}

    std::ostream& stream() { return stream_; }

    [[nodiscard]] std::string text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }

    // True once `needle` has been written (false when `timeout` passes first).
    bool waitFor(std::string_view needle,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
        std::unique_lock lock(mutex_);
        return written_.wait_for(lock, timeout,
                                 [&] { return text_.find(needle) != std::string::npos; });
    }

    // True once `needle` has been written `times` times.
    bool waitForCount(std::string_view needle, std::size_t times,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
        std::unique_lock lock(mutex_);
        return written_.wait_for(lock, timeout, [&] { return occurrences(needle) >= times; });
    }

    // How often `needle` occurs in what was written.
    [[nodiscard]] std::size_t count(std::string_view needle) const {
        const std::lock_guard lock(mutex_);
        return occurrences(needle);
    }

    // Forgets what was written so far: for long runs that only wait on what comes next.
    void clear() {
        const std::lock_guard lock(mutex_);
        text_.clear();
        text_.shrink_to_fit();
    }

  private:
    std::size_t occurrences(std::string_view needle) const {
        std::size_t found = 0;
        for (auto at = text_.find(needle); at != std::string::npos;
             at = text_.find(needle, at + needle.size())) {
            ++found;
        }
        return found;
    }

    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        {
            const std::lock_guard lock(mutex_);
            text_.append(bytes, std::size_t(count));
        }
        written_.notify_all();
        return count;
    }

    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char byte = traits_type::to_char_type(c);
            xsputn(&byte, 1);
        }
        return traits_type::not_eof(c);
    }

    std::ostream stream_;
    mutable std::mutex mutex_;
    mutable std::condition_variable written_;
    std::string text_;
};

}  // namespace zuv::testing
