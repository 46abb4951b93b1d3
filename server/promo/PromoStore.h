#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Everything the promotion server keeps: the maker's applications (category, whether this
// one promotes others, its picture and its orientation), the devices that registered, and
// the impression, click and conversion counts. Identifiers are kept as they travel (dots
// spelt "_DOT_"). One interface, so a database server can take SQLite's place when many
// players share one server.
class PromoStore {
public:
    struct App {
        std::string id;  // wire form
        std::string category;
        bool enabled = true;  // promotes the others in its own frames
        std::string picture;  // file name under the pictures folder
        std::string orientation = "Landscape";
    };
    struct Counts {
        long long impressions = 0, clicks = 0, conversions = 0;
    };
    enum class Count { impression, click, conversion };

    virtual ~PromoStore() = default;
    virtual bool AddApp(const App& app) = 0;
    virtual std::optional<App> FindApp(const std::string& id) = 0;
    // Every app of the category, in the order they were added.
    virtual std::vector<App> AppsIn(const std::string& category) = 0;
    virtual bool RegisterDevice(const std::string& app, const std::string& device) = 0;
    virtual bool Add(Count what, const std::string& app, const std::string& promoted,
                     const std::string& device) = 0;
    // Counts for one promoted app, over every app that showed it.
    virtual Counts CountsFor(const std::string& promoted) = 0;
    virtual long long Devices() = 0;
};

// SQLite in one file; every statement takes its values as bound parameters.
std::unique_ptr<PromoStore> OpenSqlitePromoStore(const std::string& file, std::string& error);
