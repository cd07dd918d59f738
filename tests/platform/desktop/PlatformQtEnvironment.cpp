// The desktop and system tests run Qt's event loop, networking and widgets,
// which need an application object.

#include "support/WidgetsApp.h"

namespace {

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);

}  // namespace
