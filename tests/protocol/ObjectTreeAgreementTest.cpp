// The frame reader reads records straight from the bytes; msgpack-cxx's object
// tree read by the same record readers is the reference. Every frame of the
// fuzz corpus, every cut and every one-byte change of those frames, and large
// view trees must give equal records or the same error text both ways.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "protocol/RawMessage.h"
#include "support/MsgpackBuilder.h"
#include "support/ObjectTreeOracle.h"
#include "support/ViewTreeFrames.h"

namespace zuv {
namespace {

using Envelope = wire::Codec<RawMessage>;

std::vector<std::string> fuzzCorpus() {
    std::vector<std::string> frames;
    const auto folder = std::filesystem::path(ZUV_SOURCE_DIR) / "fuzz" / "corpus";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        frames.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return frames;
}

// Reads one body both ways; the agreement is checked inside.
void readBoth(const std::string& body) {
    try {
        testing::readBothWays<Envelope>(body);
    } catch (const wire::ReadError&) {
        // Refused both ways with the same text.
    }
}

TEST(ObjectTreeAgreement, EveryCorpusFrameReadsAlikeBothWays) {
    const auto corpus = fuzzCorpus();
    ASSERT_GE(corpus.size(), 15u);
    std::size_t decoded = 0;
    for (const std::string& body : corpus) {
        SCOPED_TRACE(body);
        try {
            testing::readBothWays<Envelope>(body);
            ++decoded;
        } catch (const wire::ReadError&) {
        }
    }
    EXPECT_GE(decoded, corpus.size() - 2);  // the corpus is mostly good frames
}

TEST(ObjectTreeAgreement, EveryCutOfACorpusFrameReadsAlikeBothWays) {
    for (const std::string& body : fuzzCorpus()) {
        for (std::size_t length = 0; length < body.size(); ++length) {
            SCOPED_TRACE(std::to_string(length) + " bytes of " + body);
            readBoth(body.substr(0, length));
        }
    }
}

// Each byte in turn replaced by a lead byte of every family: kinds change,
// lengths and counts grow and shrink, texts stop being UTF-8, keys stop being
// texts.
TEST(ObjectTreeAgreement, EveryOneByteChangeOfACorpusFrameReadsAlikeBothWays) {
    constexpr std::array<unsigned char, 24> kReplacements{
        0x00, 0x01, 0x7f, 0x80, 0x81, 0x90, 0x91, 0xa0, 0xa3, 0xbf, 0xc0, 0xc2,
        0xc3, 0xc4, 0xca, 0xcb, 0xcc, 0xcf, 0xd0, 0xd3, 0xd4, 0xd9, 0xe0, 0xff};
    for (const std::string& body : fuzzCorpus()) {
        for (std::size_t at = 0; at < body.size(); ++at) {
            for (const unsigned char replacement : kReplacements) {
                std::string changed = body;
                changed[at] = char(replacement);
                SCOPED_TRACE(std::to_string(at) + " <- " + std::to_string(replacement));
                readBoth(changed);
            }
        }
    }
}

TEST(ObjectTreeAgreement, LargeViewTreesReadAlikeBothWays) {
    using testing::Mp;
    const std::vector<Mp> payloads{
        Mp::map({{"root", testing::wideTree(10'000)}}),
        Mp::map({{"root", testing::deepTree(255)}}),
        Mp::map({{"root", testing::deepTree(300)}}),  // past the nesting cap: refused
        Mp::map({{"nodes", testing::flatList(2'000, 7)}, {"rootId", "0"}}),
    };
    for (const Mp& payload : payloads) {
        readBoth(Mp::map({{"type", "render"}, {"payload", payload}}).bytes());
    }
}

}  // namespace
}  // namespace zuv
