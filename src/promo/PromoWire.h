#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the promotion server's words travel: identifiers with their dots spelt "_DOT_", the
// device identifier with letters and digits only, replies that may come in double quotes.
namespace PromoWire {

std::string ToWireId(std::string_view id);    // "com.maker.game" -> "com_DOT_maker_DOT_game"
std::string FromWireId(std::string_view id);  // and back
// Every run of characters other than ASCII letters and digits removed.
std::string DeviceWireForm(std::string_view deviceId);
// `text` with every character of `remove` taken out.
std::string Without(std::string_view text, std::string_view remove);
// The list reply: every '"', '[' and ']' removed, split at each ',', bare line breaks dropped.
std::vector<std::string> ParseIdList(std::string_view body);

}  // namespace PromoWire
