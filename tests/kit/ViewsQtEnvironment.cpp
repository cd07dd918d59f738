// The view tests paint and measure text, which needs an application object;
// secure fields tell the secret registry, as the runtime has them do.

#include "kit/host/HostServices.h"
#include "support/WidgetsApp.h"
#include "utils/SecretNodes.h"

namespace {

class SecretFieldsRegistered : public ::testing::Environment {
  public:
    void SetUp() override {
        zuv::kit::setHostServices(
            {.secretShown = zuv::SecretNodes::mark, .secretGone = zuv::SecretNodes::unmark});
    }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new zuv::testing::WidgetsEnvironment);
[[maybe_unused]] const auto* const secrets =
    ::testing::AddGlobalTestEnvironment(new SecretFieldsRegistered);

}  // namespace
