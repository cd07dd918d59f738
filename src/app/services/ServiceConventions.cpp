#include "app/services/ServiceConventions.h"

namespace zuv {

ZuvServiceResponse makeServiceResponse(std::string_view service, const std::string& requestId,
                                       ServiceResponseData data) {
    return ZuvServiceResponse{"serviceResponse", std::string(service), requestId, std::move(data)};
}

ServiceResponseData errorResponseData(std::string message) {
    ServiceResponseData data;
    data.success = false;
    data.errorMessage = std::move(message);
    return data;
}

}  // namespace zuv
