/*
 * Converts identifiers and replies between the game's form and the server's. The functions work on
 * their arguments alone, build a new string or list and leave the input untouched.
 */
#include "promo/PromoWire.h"

namespace PromoWire {

namespace {
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t found = text.find(from, at);
        if (found == std::string_view::npos) break;
        out.append(text.substr(at, found - at));
        out.append(to);
        // Jumps past the match, so inserted text is not searched again. The searched text must not
        // be empty, or the position would never advance.
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}
bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::string ToWireId(std::string_view id) {
    return ReplaceAll(id, ".", "_DOT_");
}
std::string FromWireId(std::string_view id) {
    return ReplaceAll(id, "_DOT_", ".");
}

std::string DeviceWireForm(std::string_view deviceId) {
    std::string out;
    for (char c : deviceId)
        if (IsAsciiAlnum(c)) out.push_back(c);
    return out;
}

std::string Without(std::string_view text, std::string_view remove) {
    std::string out;
    for (char c : text)
        if (remove.find(c) == std::string_view::npos) out.push_back(c);
    return out;
}

std::vector<std::string> ParseIdList(std::string_view body) {
    const std::string clean = Without(body, "\"[]");
    std::vector<std::string> list;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = clean.find(',', at);
        std::string element =
            clean.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // The body ["a","b"] has become a,b by now and yields two elements. An empty body yields
        // one empty element, because only a lone line break is dropped.
        if (element != "\n") list.push_back(std::move(element));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return list;
}

}  // namespace PromoWire
