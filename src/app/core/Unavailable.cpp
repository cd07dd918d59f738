#include "app/core/Unavailable.h"

#include "utils/DebugPrint.h"

namespace zuv {

void reportUnavailable(std::ostream& out, std::string_view feature) {
    debugPrintTo(out, "Not available yet:", feature);
}

}  // namespace zuv
