// The view tests paint and measure text, which needs an application object.

#include "support/WidgetsApp.h"

namespace {

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);

}  // namespace
