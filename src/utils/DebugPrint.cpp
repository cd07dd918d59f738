#include "utils/DebugPrint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace zuv::debug_form {
namespace {

// The batches open on this thread, and the streams written and the lines
// held back meanwhile.
thread_local int openBatches = 0;
thread_local std::vector<std::ostream*> unflushed;
thread_local std::vector<HeldLines*> held;

constexpr char kHex[] = "0123456789abcdef";

// The character's escape, or empty when it stands for itself.
std::string_view escapeOf(char c, char (&buffer)[8]) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\0':
            return "\\0";
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) return {};  // UTF-8 passes through whole
    const char escaped[] = {'\\', 'u', '{', kHex[byte >> 4], kHex[byte & 0x0f], '}'};
    std::memcpy(buffer, escaped, sizeof escaped);
    return {buffer, sizeof escaped};
}

}  // namespace

void appendText(std::string& line, std::string_view text) {
    line.push_back('"');
    std::size_t plainFrom = 0;
    char buffer[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escape = escapeOf(text[i], buffer);
        if (escape.empty()) continue;
        line.append(text, plainFrom, i - plainFrom);
        line += escape;
        plainFrom = i + 1;
    }
    line.append(text, plainFrom);
    line.push_back('"');
}

void appendSigned(std::string& line, std::int64_t number) {
    line += std::to_string(number);
}

void appendUnsigned(std::string& line, std::uint64_t number) {
    line += std::to_string(number);
}

void appendFloat(std::string& line, double number) {
    if (std::isnan(number)) {
        line += "nan";
        return;
    }
    if (std::isinf(number)) {
        line += number < 0 ? "-inf" : "inf";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    const std::string_view digits(buffer, std::size_t(result.ptr - buffer));
    line += digits;
    // A whole float still reads as a float: 400.0, not 400.
    if (digits.find_first_of(".e") == std::string_view::npos) line += ".0";
}

void writeLine(std::ostream& out, std::string& line) {
    line.push_back('\n');
    out.write(line.data(), std::streamsize(line.size()));
    if (openBatches == 0) {
        out.flush();
    } else if (std::find(unflushed.begin(), unflushed.end(), &out) == unflushed.end()) {
        unflushed.push_back(&out);
    }
}

}  // namespace zuv::debug_form

namespace zuv {

void plainPrintTo(std::ostream& out, std::string_view text) {
    std::string line(text);
    debug_form::writeLine(out, line);
}

BatchedLines::BatchedLines() {
    ++debug_form::openBatches;
}

BatchedLines::~BatchedLines() {
    if (--debug_form::openBatches > 0) return;
    for (std::ostream* out : std::exchange(debug_form::unflushed, {})) out->flush();
    for (HeldLines* lines : std::exchange(debug_form::held, {})) lines->release();
}

bool BatchedLines::isOpen() {
    return debug_form::openBatches > 0;
}

void BatchedLines::releaseAtEnd(HeldLines& lines) {
    auto& list = debug_form::held;
    if (std::find(list.begin(), list.end(), &lines) == list.end()) list.push_back(&lines);
}

void BatchedLines::forget(HeldLines& lines) {
    std::erase(debug_form::held, &lines);
}

}  // namespace zuv
