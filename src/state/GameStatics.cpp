/*
 * Keeps two name-ordered tables, one of field lists and one of views, that registration fills and
 * the other functions walk. Registering a name again replaces its entry, and a reset goes through
 * the field lists alone.
 */
#include "state/GameStatics.h"

#include <map>

namespace GameStatics {

namespace {

// Function-local, so a list registered from another file's start-up code always finds it.
struct Registry {
    std::map<std::string, SharedFields> classes;
    std::map<std::string, std::function<nlohmann::ordered_json()>> views;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool Register(SharedFields fields) {
    std::string owner = fields.owner();
    TheRegistry().classes.insert_or_assign(std::move(owner), std::move(fields));
    return true;
}

bool RegisterView(std::string name, std::function<nlohmann::ordered_json()> view) {
    TheRegistry().views.insert_or_assign(std::move(name), std::move(view));
    return true;
}

std::vector<const SharedFields*> All() {
    std::vector<const SharedFields*> all;
    // The pointers stay good while other classes register, because a map does not move its
    // entries.
    for (const auto& [name, fields] : TheRegistry().classes) all.push_back(&fields);
    return all;
}

void ResetAll() {
    for (const auto& [name, fields] : TheRegistry().classes) fields.Reset();
}

nlohmann::ordered_json DumpAll() {
    std::map<std::string, nlohmann::ordered_json> sorted;
    for (const auto& [name, fields] : TheRegistry().classes) sorted[name] = fields.Dump();
    // Views come second, so one that shares a class's name replaces that class in the dump.
    for (const auto& [name, view] : TheRegistry().views) sorted[name] = view();
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (auto& [name, entry] : sorted) all[name] = std::move(entry);
    return all;
}

}  // namespace GameStatics
