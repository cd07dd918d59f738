// The render engine's tests lay out, paint and host views, which needs an
// application object.

#include "support/WidgetsApp.h"

namespace {

// Maps in these tests never reach a tile server on the internet.
class NoRemoteTiles : public ::testing::Environment {
  public:
    void SetUp() override { qputenv("ZUV_MAP_TILE_URL", "http://127.0.0.1:1/{z}/{x}/{y}.png"); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);
[[maybe_unused]] const auto* const offline = ::testing::AddGlobalTestEnvironment(new NoRemoteTiles);

}  // namespace
