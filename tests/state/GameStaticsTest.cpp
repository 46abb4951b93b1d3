// GCC 12 with light optimisation warns inside <regex> about a std::function member it cannot
// see being set; the warning is about the library's code, not this file's. Clang has no such
// warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "shop/GunSelection.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

// Every listed field by "Class.field", as the list reads it (hidden ones included).
std::map<std::string, nlohmann::ordered_json> ReadEveryField() {
    std::map<std::string, nlohmann::ordered_json> all;
    for (const SharedFields* list : GameStatics::All())
        for (const SharedFields::Field& f : list->fields())
            all[list->owner() + "." + f.name] = f.value();
    return all;
}

class GameStaticsTest : public GameFixture {};

TEST_F(GameStaticsTest, ResetBringsEveryListedFieldBackFromAPlayedGame) {
    const auto fresh = ReadEveryField();
    // A played game first, so that the engine's own objects hold the references too.
    LaunchInto("GunSelection");
    ASSERT_TRUE(GunSelection::delegateObj);

    lf::SceneObject& scratch = engine().CreateObject("scratch");
    scratch.SetActiveFlag(false);  // components hung on it for references never wake
    for (const SharedFields* list : GameStatics::All())
        for (const SharedFields::Field& f : list->fields()) {
            if (!f.setOther) continue;  // constants and live views hold nothing to reset
            f.setOther(scratch);
            EXPECT_NE(f.value(), fresh.at(list->owner() + "." + f.name))
                << list->owner() << "." << f.name << " did not change, so a reset proves nothing";
        }

    GameStatics::ResetAll();
    const auto after = ReadEveryField();
    for (const auto& [name, value] : fresh) EXPECT_EQ(after.at(name), value) << name;
}

TEST_F(GameStaticsTest, ListsStartAtTheGamesOwnInitialValues) {
    // What a fresh start holds, read through the names the game's scripts use.
    Monitor::gameStatus = 21;
    Monitor::OnShowAd.Add([](int) {});
    Monitor::OnShowAd.Add([](int) {});
    GunSelection::selectedGunNum = 5;
    GameStatics::ResetAll();
    EXPECT_EQ(Monitor::gameStatus, 0);
    EXPECT_EQ(Monitor::OnShowAd.HandlerCount(), 1u) << "the do-nothing handler stays";
    EXPECT_EQ(Monitor::playerStatus, Monitor::PlayerStatus::actived);
    EXPECT_EQ(GunSelection::selectedGunNum, 0);
    auto dump = GameStatics::DumpAll();
    EXPECT_EQ(dump["GamePlay"]["deltaTimeBackUp"], 0.025);
    EXPECT_EQ(dump["JCBridge"]["OnContinueAdRewarded"]["handlers"], 0);
    EXPECT_EQ(dump["JCBridge"]["OnRemoveAds"]["handlers"], 1);
    EXPECT_FALSE(dump["JCBridge"].contains("current_")) << "bookkeeping stays out of the dump";
}

// The class whose body a line of a header falls in: the last top-level class or struct
// opened before it.
std::string OwnerAt(const std::string& text, std::size_t at) {
    static const std::regex opening(R"(\n(?:class|struct) (\w+)[^;{]*\{)");
    std::string owner;
    for (auto it = std::sregex_iterator(text.begin(), text.begin() + at, opening);
         it != std::sregex_iterator(); ++it)
        owner = (*it)[1];
    return owner;
}

TEST(GameStaticsSourceTest, EveryStaticFieldOfTheGameIsListed) {
    std::set<std::string> listed;
    for (const SharedFields* list : GameStatics::All())
        for (const SharedFields::Field& f : list->fields())
            listed.insert(list->owner() + "." + f.name);

    const std::filesystem::path src =
        std::filesystem::path(LANEFIRE_DATA_DIR).parent_path() / "src";
    static const std::regex field(R"(\n\s+static inline [^;(]*?(\w+)\s*(?:=[^;]*)?;)");
    static const std::regex derived(R"(\n(?:class|struct) (\w+) : public (\w+))");
    std::multimap<std::string, std::string> heirs;              // base -> the classes built on it
    std::vector<std::pair<std::string, std::string>> declared;  // owner.field, file
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto& path = entry.path();
        if (path.extension() != ".h" || path.string().find("/src/platform/") != std::string::npos)
            continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = "\n" + text.str();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), derived);
             it != std::sregex_iterator(); ++it)
            heirs.emplace((*it)[2].str(), (*it)[1].str());
        for (auto it = std::sregex_iterator(s.begin(), s.end(), field);
             it != std::sregex_iterator(); ++it)
            declared.emplace_back(OwnerAt(s, it->position()) + "." + (*it)[1].str(),
                                  path.filename().string());
    }
    // A field a base class declares may be listed by the class built on it, as its own.
    auto isListed = [&](const std::string& name) {
        if (listed.count(name)) return true;
        const std::string owner = name.substr(0, name.find('.'));
        const std::string rest = name.substr(name.find('.'));
        auto [from, to] = heirs.equal_range(owner);
        return std::any_of(from, to, [&](const auto& h) { return listed.count(h.second + rest); });
    };
    for (const auto& [name, file] : declared)
        EXPECT_TRUE(isListed(name))
            << name << " (" << file << ") is shared but not listed for reset and dump";
    EXPECT_FALSE(declared.empty()) << "the scan found no shared field at all under " << src;
}

}  // namespace
