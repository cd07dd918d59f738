// The render engine's tests lay out, paint and host views, which needs an
// application object.

#include "support/WidgetsApp.h"

namespace {

// Maps in these tests ask no tile server (an address without http is never
// fetched) unless a test starts its own.
class NoRemoteTiles : public ::testing::Environment {
  public:
    void SetUp() override { qputenv("ZUV_MAP_TILE_URL", "none:/{z}/{x}/{y}"); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);
[[maybe_unused]] const auto* const offline = ::testing::AddGlobalTestEnvironment(new NoRemoteTiles);

}  // namespace
