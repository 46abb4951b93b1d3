#pragma once

#include <nlohmann/json.hpp>

// The shared fields of every game class, taken together.
namespace GameStatics {

// Every class back to the values of a fresh application start.
void ResetAll();
// {"Monitor": {field: value, ...}, ...} in declared order.
nlohmann::ordered_json DumpAll();

}  // namespace GameStatics
