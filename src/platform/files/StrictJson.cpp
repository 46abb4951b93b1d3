#include "platform/files/StrictJson.h"

#include <set>
#include <string>
#include <vector>

namespace lf {

namespace {

using nlohmann::json;

struct DuplicateKey {
    std::string key;
};

// nlohmann's message starts with an exception tag the reader doesn't need.
std::string WithoutTag(const json::exception& e) {
    std::string what = e.what();
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    return what;
}

}  // namespace

Result<json> ParseStrictJson(std::string_view text) {
    std::vector<std::set<std::string>> open;
    auto refuseDuplicates = [&open](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == json::parse_event_t::key && !open.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!open.back().insert(key).second) throw DuplicateKey{key};
        }
        return true;
    };
    try {
        return json::parse(text, refuseDuplicates);
    } catch (const DuplicateKey& duplicate) {
        return Error{"field '" + duplicate.key + "' is given twice in one object"};
    } catch (const json::exception& e) {
        // A parse error, or a number such as 1e400 that no double holds.
        return Error{WithoutTag(e)};
    }
}

Status OnlyKnownFields(const json& object, std::initializer_list<std::string_view> known,
                       const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool listed = false;
        for (std::string_view field : known) listed |= key == field;
        if (!listed) return Error{where + ": unknown field '" + key + "'"};
    }
    return {};
}

}  // namespace lf
