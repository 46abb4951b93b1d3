#pragma once

#include <nlohmann/json.hpp>

// The cross-promotion classes' shared fields, all at once.
namespace PromoStatics {
void ResetAll();
nlohmann::ordered_json Dump();
}  // namespace PromoStatics
