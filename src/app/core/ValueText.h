#pragma once

// Driver values in the forms the services print and store: as JSON, and as
// the debug form of diagnostics (texts quoted with escapes, lists in square
// brackets, maps as ["key": value], empty maps as [:]).

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/AnyCodable.h"

namespace zuv {

// Kinds kept: integers stay integers, floats floats, null stays null.
nlohmann::json toJson(const PlainValue& value);

std::string debugText(const nlohmann::json& value);
// The same text as for the value's JSON, written without building it.
std::string debugText(const PlainValue& value);
std::string debugText(const std::map<std::string, AnyCodable>& values);

}  // namespace zuv
