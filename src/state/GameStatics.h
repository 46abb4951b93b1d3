#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/SharedFields.h"

// The shared fields of every game class, taken together. Each class lists its own fields
// (a SharedFields list, registered from its own source file at program start), so nothing
// here knows the game's classes.
namespace GameStatics {

// Takes a class's list; returns true so that it can initialise a constant at namespace
// scope: `[[maybe_unused]] const bool kGameStatics.hListed = GameStatics::Register(...)`.
bool Register(SharedFields fields);
// A live view that the dump shows beside the statics (such as the level's wave); it holds
// nothing of its own, so a reset does not touch it.
bool RegisterView(std::string name, std::function<nlohmann::ordered_json()> view);

// Every listed class, by name.
std::vector<const SharedFields*> All();

// Every class back to the values of a fresh application start.
void ResetAll();
// {"Monitor": {field: value, ...}, ...}: classes and views by name, fields in listed order.
nlohmann::ordered_json DumpAll();

}  // namespace GameStatics
