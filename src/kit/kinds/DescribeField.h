#pragma once

// What one kind's file lends another: editors show their fields as text
// fields do.

#include <string>

namespace zuv::kit {

struct ViewData;

namespace kinds {

std::string describeField(const ViewData& view);  // text fields and editors

}  // namespace kinds
}  // namespace zuv::kit
