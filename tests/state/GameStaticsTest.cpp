// GCC 12 at -O1 (the sanitizer build) warns inside <regex> about a std::function member it
// cannot see being set; the warning is about the library's code, not this file's.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include <set>
#include <sstream>
#include <string>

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
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto& path = entry.path();
        if (path.extension() != ".h" || path.string().find("/src/platform/") != std::string::npos)
            continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = "\n" + text.str();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), field);
             it != std::sregex_iterator(); ++it) {
            std::string name = OwnerAt(s, it->position()) + "." + (*it)[1].str();
            ++seen;
            EXPECT_TRUE(listed.count(name)) << name << " (" << path.filename().string()
                                            << ") is shared but not listed for reset and dump";
        }
    }
    EXPECT_GT(seen, 0) << "the scan found no shared field at all under " << src;
}

}  // namespace
