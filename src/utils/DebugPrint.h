#pragma once

// Diagnostic lines in debug form: each text in double quotes with `"`, `\` and
// control characters escaped, numbers and flags as written, items joined by
// one space, then a newline.
//
//   debugPrint("Decoded message type:", type);          // to standard output
//   debugPrintTo(out, "Patches count:", patches.size());

#include <concepts>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace zuv {

template <class T>
concept DebugScalar = std::same_as<T, bool> || std::integral<T> || std::floating_point<T> ||
    std::convertible_to<const T&, std::string_view>;

// A list prints as its items in square brackets, joined by ", ".
template <class T>
concept DebugList = requires(const T& list) {
    { *std::begin(list) } -> std::convertible_to<const typename T::value_type&>;
    std::end(list);
}
&&DebugScalar<typename T::value_type> && !std::convertible_to<const T&, std::string_view>;

template <class T>
concept DebugItem = DebugScalar<T> || DebugList<T>;

namespace debug_form {

void appendText(std::string& line, std::string_view text);
void appendSigned(std::string& line, std::int64_t number);
void appendUnsigned(std::string& line, std::uint64_t number);
void appendFloat(std::string& line, double number);
// Adds the newline and writes the whole line at once, so concurrent lines
// never mix within a line.
void writeLine(std::ostream& out, std::string& line);

template <DebugScalar T>
void appendValue(std::string& line, const T& item) {
    if constexpr (std::same_as<T, bool>) {
        line += item ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        appendText(line, std::string_view(&item, 1));
    } else if constexpr (std::signed_integral<T>) {
        appendSigned(line, item);
    } else if constexpr (std::unsigned_integral<T>) {
        appendUnsigned(line, item);
    } else if constexpr (std::floating_point<T>) {
        appendFloat(line, double(item));
    } else {
        appendText(line, std::string_view(item));
    }
}

template <DebugItem T>
void appendItem(std::string& line, const T& item) {
    if (!line.empty()) line.push_back(' ');
    if constexpr (DebugList<T>) {
        line.push_back('[');
        bool first = true;
        for (const auto& element : item) {
            if (!first) line += ", ";
            first = false;
            appendValue(line, element);
        }
        line.push_back(']');
    } else {
        appendValue(line, item);
    }
}

}  // namespace debug_form

// The line without its newline.
template <DebugItem... Items>
std::string debugLine(const Items&... items) {
    std::string line;
    (debug_form::appendItem(line, items), ...);
    return line;
}

template <DebugItem... Items>
void debugPrintTo(std::ostream& out, const Items&... items) {
    std::string line = debugLine(items...);
    debug_form::writeLine(out, line);
}

template <DebugItem... Items>
void debugPrint(const Items&... items) {
    debugPrintTo(std::cout, items...);
}

// A plain line (no quoting), written whole like the debug-form lines.
void plainPrintTo(std::ostream& out, std::string_view text);
inline void plainPrint(std::string_view text) {
    plainPrintTo(std::cout, text);
}

// Something that holds lines back while a batch is open and writes them
// when the outermost one ends.
class HeldLines {
  public:
    virtual void release() = 0;

  protected:
    ~HeldLines() = default;
};

// While one lives on this thread, lines are written at once but their streams
// are flushed when the outermost one ends: a render that prints a line for
// every view it builds costs one flush instead of hundreds.
class BatchedLines {
  public:
    BatchedLines();
    ~BatchedLines();
    BatchedLines(const BatchedLines&) = delete;
    BatchedLines& operator=(const BatchedLines&) = delete;

    // Whether a batch is open on this thread.
    static bool isOpen();
    // `held` is released once, when the outermost batch on this thread ends.
    static void releaseAtEnd(HeldLines& held);
    // Takes `held` off this thread's list (it is going away).
    static void forget(HeldLines& held);
};

}  // namespace zuv
