#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace lf {

// Parses the text of a file the game reads (input scripts, designer tables). Stricter than
// plain JSON readers: a key given twice in one object is refused, since one of the two values
// would otherwise be dropped without a word, and so is a number too large for a double.
// The error says what is wrong and, for syntax, where.
Result<nlohmann::json> ParseStrictJson(std::string_view text);

// Refuses an object holding a field that is not in `known`, naming it after `where`
// ("guns[2]: unknown field 'nmae'"): a misspelt field would otherwise be dropped unread.
Status OnlyKnownFields(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                       const std::string& where);

}  // namespace lf
