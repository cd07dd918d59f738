#pragma once

#include <string>

namespace zuv::ui {

// The shortest text that reads back as exactly `value`: a whole number keeps
// one zero after the point (50.0), and magnitudes below 1e-4 or from 2^53 on
// take a decimal exponent (1e-05, 1e+16).
std::string numberText(double value);

}  // namespace zuv::ui
