// Small trees sent as render frames, each with the description dump it must
// render to (golden/dynamic-view.txt). Run with ZUV_UPDATE_GOLDEN=1 to write
// the dumps of today's engine back into the file for review.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/UiTestSupport.h"

namespace zuv::ui {
namespace {

using testing::Events;

const std::filesystem::path kCorpus =
    std::filesystem::path(ZUV_SOURCE_DIR) / "tests" / "ui" / "golden" / "dynamic-view.txt";

struct GoldenCase {
    std::string name;
    std::string tree;
    std::string dump;
};

// "=== name", the tree on one line, "---", then the dump up to the next case.
std::vector<GoldenCase> readCorpus() {
    std::ifstream in(kCorpus);
    std::vector<GoldenCase> cases;
    std::string line;
    bool inDump = false;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            cases.push_back({line.substr(4), "", ""});
            inDump = false;
        } else if (cases.empty()) {
            continue;
        } else if (line == "---") {
            inDump = true;
        } else if (inDump) {
            cases.back().dump += line + "\n";
        } else {
            cases.back().tree += line;
        }
    }
    return cases;
}

void writeCorpus(const std::vector<GoldenCase>& cases) {
    std::ofstream out(kCorpus);
    for (const auto& c : cases) out << "=== " << c.name << "\n" << c.tree << "\n---\n" << c.dump;
}

std::string dumpOf(const std::string& tree) {
    Events events;
    std::string dump = testing::render(tree, events).dump();
    if (!dump.empty() && dump.back() != '\n') dump += '\n';
    return dump;
}

TEST(DynamicViewCorpus, EveryTreeRendersToItsDump) {
    std::vector<GoldenCase> cases = readCorpus();
    ASSERT_GE(cases.size(), 30u) << "corpus not found at " << kCorpus;
    if (std::getenv("ZUV_UPDATE_GOLDEN")) {
        for (auto& c : cases) c.dump = dumpOf(c.tree);
        writeCorpus(cases);
        GTEST_SKIP() << "dumps written to " << kCorpus;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dumpOf(c.tree), c.dump);
    }
}

}  // namespace
}  // namespace zuv::ui
