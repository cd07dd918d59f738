// The render engine's tests lay out, paint and host views, which needs an
// application object, and host them as the runtime does.

#include "support/WidgetsApp.h"
#include "ui/ViewHostServices.h"

namespace {

// Maps in these tests ask no tile server (an address without http is never
// fetched) unless a test starts its own.
class NoRemoteTiles : public ::testing::Environment {
  public:
    void SetUp() override { qputenv("ZUV_MAP_TILE_URL", "none:/{z}/{x}/{y}"); }
};

// Links open and secure fields stay secret through the desktop, as in the runtime.
class ViewsOnTheDesktop : public ::testing::Environment {
  public:
    void SetUp() override { zuv::ui::connectViewsToDesktop(); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);
[[maybe_unused]] const auto* const offline = ::testing::AddGlobalTestEnvironment(new NoRemoteTiles);
[[maybe_unused]] const auto* const desktop =
    ::testing::AddGlobalTestEnvironment(new ViewsOnTheDesktop);

}  // namespace
