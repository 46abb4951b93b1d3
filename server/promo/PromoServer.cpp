/*
 * Turns HTTP requests into calls on a PromoStore and the results into short plain-text bodies.
 * Mount ties three kinds of path to handlers: client requests go through Answer, which checks the
 * parameters, asks the store and sets the status; pictures are read from a folder; the counts page
 * reads totals straight from the store. Handlers run on several threads, so both routes to the
 * store take the same mutex, while pictures need no lock. The store is held by reference and the
 * handlers capture this object, so both must outlive the serving.
 */
#include "PromoServer.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <mutex>

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A picture's file name: letters, digits, '-' and '_', then ".gif" or ".png"; nothing that
// could name another folder.
bool IsPictureName(const std::string& name) {
    // Five is the shortest name that fits, as in "a.gif"; the check also keeps the two substr
    // calls below within the string.
    if (name.size() < 5 || name.size() > 64) return false;
    const std::string stem = name.substr(0, name.size() - 4), ext = name.substr(name.size() - 4);
    if (ext != ".gif" && ext != ".png") return false;
    for (char c : stem)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// Locked once per request, in Answer or in the counts handler. It is not recursive, so code
// running under it must not lock it again.
std::mutex storeMutex;  // SQLite's handle is shared by the server's worker threads

}  // namespace

PromoServer::PromoServer(PromoStore& store, std::filesystem::path pictures, std::string publicBase)
    : store_(store), pictures_(std::move(pictures)), publicBase_(std::move(publicBase)) {}

// Takes no lock, so call it before the server starts listening, as main does.
void PromoServer::AddSampleData(PromoStore& store) {
    // This one identifier stands for the whole set: once it is stored nothing is added again, so
    // later changes to the samples are kept.
    if (store.FindApp("com_DOT_lanefire_DOT_game")) return;
    // The empty picture keeps the game itself out of the list of apps to show, while its enabled
    // flag still answers "1".
    store.AddApp({"com_DOT_lanefire_DOT_game", "lanefire-racing", true, "", "Landscape"});
    store.AddApp({"com_DOT_lanefire_DOT_roadrunner", "lanefire-racing", true, "roadrunner.gif",
                  "Landscape"});
    store.AddApp(
        {"com_DOT_lanefire_DOT_skyhopper", "lanefire-racing", true, "skyhopper.gif", "Landscape"});
    store.AddApp(
        {"com_DOT_lanefire_DOT_reefdiver", "lanefire-racing", true, "reefdiver.gif", "Landscape"});
}

// Returns the body and sets the status through the reference. The lock covers the whole call, so a
// lookup and the answer built on it see the same data.
std::string PromoServer::Answer(const std::string& request, const std::string& app,
                                const std::string& promoted, const std::string& device,
                                const std::string& category, int& status) {
    std::lock_guard lock(storeMutex);
    status = 200;
    // A parameter that was not sent arrives as an empty string, so absent and empty values both
    // give 400.
    auto need = [&status](std::initializer_list<const std::string*> values) {
        for (const std::string* v : values)
            if (v->empty()) {
                status = 400;
                return false;
            }
        return true;
    };
    if (request == "registerappiddeviceid") {
        if (!need({&app, &device})) return "missing AppID or DeviceID";
        // The comma expression sets the status and then yields the text, which keeps the failure
        // in one return.
        return store_.RegisterDevice(app, device) ? "1" : (status = 500, "not stored");
    }
    if (request == "getisadenabledfromappid") {
        if (!need({&app})) return "missing AppID";
        auto found = store_.FindApp(app);
        // An unknown app counts as disabled and still gets status 200, unlike the category request
        // below, which gives 404.
        return found && found->enabled ? "1" : "0";
    }
    if (request == "getcategoryidfromourappid") {
        if (!need({&app})) return "missing AppID";
        auto found = store_.FindApp(app);
        if (!found) return (status = 404, "unknown AppID");
        return Quoted(found->category);
    }
    if (request == "getallappidsfromdeviceid") {
        // The device must be present but does not narrow the list; only the category selects apps.
        if (!need({&device, &category})) return "missing DeviceID or CategoryID";
        std::string list = "[";
        for (const PromoStore::App& a : store_.AppsIn(category)) {
            if (a.picture.empty()) continue;  // nothing to show for it
            // A length above 1 means an entry already follows the opening bracket. Counting
            // entries would go wrong if skipped apps were included.
            if (list.size() > 1) list += ",";
            list += Quoted(a.id);
        }
        return list + "]";
    }
    if (request == "getimagefromappid" || request == "getorientationfromappid") {
        if (!need({&promoted})) return "missing PromoAppID";
        auto found = store_.FindApp(promoted);
        // An app without a picture is treated as unknown here too, in step with the list, which
        // leaves it out.
        if (!found || found->picture.empty()) return (status = 404, "unknown PromoAppID");
        if (request == "getorientationfromappid") return Quoted(found->orientation);
        return Quoted(publicBase_ + "/pictures/" + found->picture);
    }
    // Stays null when the request is not one of the three counts, and then the call falls through
    // to 404. The constants are static so that there is something lasting to point at.
    const PromoStore::Count* kind = nullptr;
    static constexpr PromoStore::Count kImpression = PromoStore::Count::impression,
                                       kClick = PromoStore::Count::click,
                                       kConversion = PromoStore::Count::conversion;
    if (request == "appidimpressioncount") kind = &kImpression;
    if (request == "appidclickcount") kind = &kClick;
    if (request == "appiddeviceidconversioncount") kind = &kConversion;
    if (kind) {
        if (!need({&app, &promoted, &device})) return "missing AppID, PromoAppID or DeviceID";
        return store_.Add(*kind, app, promoted, device) ? "1" : (status = 500, "not stored");
    }
    status = 404;
    return "unknown request";
}

void PromoServer::Mount(httplib::Server& server) {
    // The first group, the platform, is matched but not used: both paths get the same answers. The
    // second group is the request name, so a new request in Answer must be spelt in lower-case
    // letters alone to be reachable.
    server.Get(R"(/(prod_Android|prod)/([a-z]+))", [this](const httplib::Request& req,
                                                          httplib::Response& res) {
        int status = 200;
        const std::string body =
            Answer(req.matches[2], req.get_param_value("AppID"), req.get_param_value("PromoAppID"),
                   req.get_param_value("DeviceID"), req.get_param_value("CategoryID"), status);
        res.status = status;
        res.set_content(body, "text/plain");
    });
    server.Get(R"(/pictures/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        std::ifstream file;
        // A refused name leaves the stream closed, so it gets the same 404 as a file that does not
        // exist.
        if (IsPictureName(name)) file.open(pictures_ / name, std::ios::binary);
        if (!file.is_open()) {
            res.status = 404;
            res.set_content("no such picture", "text/plain");
            return;
        }
        std::string bytes((std::istreambuf_iterator<char>(file)), {});
        // IsPictureName lets through two endings only, so whatever is not a GIF is a PNG.
        res.set_content(bytes, name.ends_with(".gif") ? "image/gif" : "image/png");
    });
    server.Get("/counts", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string promoted = req.get_param_value("PromoAppID");
        // This handler does not go through Answer, so it takes the lock itself, for both store
        // calls below.
        std::lock_guard lock(storeMutex);
        const PromoStore::Counts c = store_.CountsFor(promoted);
        res.set_content("impressions=" + std::to_string(c.impressions) +
                            " clicks=" + std::to_string(c.clicks) +
                            " conversions=" + std::to_string(c.conversions) +
                            " devices=" + std::to_string(store_.Devices()) + "\n",
                        "text/plain");
    });
}
