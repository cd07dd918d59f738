// The file-dialog tests need the widget application object; made before any
// test, it also serves the tests that only want a core application.

#include "support/WidgetsApp.h"

namespace {

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);

}  // namespace
