// The render engine's tests keep one application object for the whole
// program, and the browser engine the web-view tests start cannot be torn down
// under it at exit. Once every test has run and reported, the program leaves
// without running static destructors.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result);
}
