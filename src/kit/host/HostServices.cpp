#include "kit/host/HostServices.h"

#include <utility>

namespace zuv::kit {
namespace {

HostServices& installed() {
    static HostServices services;
    return services;
}

}  // namespace

void setHostServices(HostServices services) {
    installed() = std::move(services);
}

const HostServices& hostServices() {
    return installed();
}

}  // namespace zuv::kit
