#pragma once

// A small uncompressed video for tests: `frames` grey frames of 16×16 at
// 25 per second, frame i of luma 20 + 20·i, written as a YUV4MPEG2 file.

#include <filesystem>
#include <fstream>
#include <string>

namespace zuv::ui::testing {

inline std::filesystem::path writeY4m(const std::filesystem::path& file, int frames) {
    constexpr int kSide = 16;
    std::ofstream out(file, std::ios::binary);
    out << "YUV4MPEG2 W" << kSide << " H" << kSide << " F25:1 Ip A1:1 C420jpeg\n";
    for (int i = 0; i < frames; ++i) {
        out << "FRAME\n";
        out << std::string(kSide * kSide, char(20 + 20 * i));
        out << std::string(kSide * kSide / 2, char(128));  // both chroma planes: no colour
    }
    return file;
}

}  // namespace zuv::ui::testing
