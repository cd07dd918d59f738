#include "app/core/MappingLines.h"

#include "utils/DebugPrint.h"

namespace zuv {

void MappingLines::typeRead(std::string_view type) {
    debugPrintTo(out_, "parseMessage: type =", type);
}

void MappingLines::patchesCounted(std::size_t count) {
    debugPrintTo(out_, "parseMessage: parsing patch, patches count =", count);
}

void MappingLines::flatTreeRefused(const std::string& line) {
    plainPrintTo(out_, line);
}

void MappingLines::typeUnknown(std::string_view type) {
    plainPrintTo(out_, "Unknown message type: " + std::string(type));
}

}  // namespace zuv
