/*
 * Turns a JSON file into a checked PromoConfig or into an error that says what is wrong. Load
 * reads and parses the text, checks and copies each field in one pass, then looks for required
 * fields that did not appear. It stops at the first problem, so a caller does not receive a
 * half-filled configuration.
 */
#include "promo/PromoConfig.h"

#include <set>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"
#include "platform/http/HttpClient.h"

void PromoConfig::ReplaceBaseUrl(const std::string& url) {
    androidBaseUrl = url;
    iosBaseUrl = url;
}

lf::Result<PromoConfig> PromoConfig::Load(const std::filesystem::path& file) {
    const std::string where = file.string() + ": ";
    auto text = lf::ReadTextFile(file, 64 * 1024);
    if (!text) return text.error();
    auto json = lf::ParseStrictJson(*text);
    if (!json) return lf::Error{where + json.error().message};
    if (!json->is_object()) return lf::Error{where + "the top level must be an object"};

    // These fields are both allowed and required. The platform and changeAdAfterSeconds fields are
    // outside the set and keep their defaults, android and 5, when absent. A new text field needs
    // an entry here and an assignment below.
    static const std::set<std::string> kStrings = {
        "androidBaseUrl", "iosBaseUrl", "androidStoreBase", "iosStoreBase", "androidDefaultApp",
        "iosDefaultApp",  "appId"};
    PromoConfig config;
    for (const auto& [key, value] : json->items()) {
        if (key == "platform") {
            if (value != "android" && value != "ios")
                return lf::Error{where + "\"platform\" must be \"android\" or \"ios\""};
            config.android = value == "android";
        } else if (key == "changeAdAfterSeconds") {
            // The type is tested before the value is read, so 5.0 or "5" is refused without a
            // conversion; 1 and 3600 pass, 0 and 3601 do not.
            if (!value.is_number_integer() || value.get<long long>() < 1 ||
                value.get<long long>() > 3600)
                return lf::Error{where +
                                 "\"changeAdAfterSeconds\" must be a whole number of "
                                 "seconds from 1 to 3600"};
            config.changeAdAfterSeconds = value.get<int>();
        } else if (kStrings.count(key)) {
            if (!value.is_string() || value.get<std::string>().empty())
                return lf::Error{where + "\"" + key + "\" must be a text that is not empty"};
            const std::string s = value.get<std::string>();
            // The endings pick out the four address fields; the default apps and appId only have
            // to be non-empty.
            if (key.ends_with("BaseUrl") || key.ends_with("StoreBase")) {
                if (!lf::IsWebAddress(s))
                    return lf::Error{where + "\"" + key + "\" must be an http or https address"};
            }
            if (key == "androidBaseUrl") config.androidBaseUrl = s;
            if (key == "iosBaseUrl") config.iosBaseUrl = s;
            if (key == "androidStoreBase") config.androidStoreBase = s;
            if (key == "iosStoreBase") config.iosStoreBase = s;
            if (key == "androidDefaultApp") config.androidDefaultApp = s;
            if (key == "iosDefaultApp") config.iosDefaultApp = s;
            if (key == "appId") config.appId = s;
        } else {
            return lf::Error{where + "unknown field \"" + key + "\""};
        }
    }
    for (const std::string& key : kStrings)
        if (!json->contains(key)) return lf::Error{where + "\"" + key + "\" is missing"};
    return config;
}
