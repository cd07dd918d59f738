// The file-dialog tests need the widget application object; made before any
// test, it also serves the tests that only want a core application.

#include <gtest/gtest.h>

#include "support/WidgetsApp.h"

namespace {

class WidgetsEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { zuv::testing::ensureWidgetsApplication(); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new WidgetsEnvironment);

}  // namespace
