/*
 * Follows an enemy kind's movement from the JSON table to the live object. The first test parses
 * the field and its default, and the second spawns vehicles from the game's own table and checks
 * which movement component they get when engaged. EngagedMovement attaches that component on
 * Engage, refuses a second Engage, and takes it off on Disengage.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/EnemyTable.h"
#include "opponents/EngagedMovement.h"
#include "opponents/Helicopter.h"
#include "opponents/MoveOpponent.h"
#include "opponents/MoveOpponent3.h"
#include "opponents/MoveOpponent4.h"
#include "platform/core/Engine.h"
#include "scenes/VehicleTemplates.h"
#include "support/GameFixture.h"

namespace {

// Model names are not the subject here, so any is accepted.
bool AnyModelName(std::string_view) {
    return true;
}

// The extra text follows the last field, so it has to begin with a comma. Empty text leaves a
// valid kind without a movement.
std::string Kind(const std::string& extra) {
    return R"({"kinds": [{"name": "A", "model": "Sedan", "paints": [[1, 0, 0]], "fullHealth": 10,
               "giveDamage": 1, "score": 2)" +
           extra + "}]}";
}

TEST(EnemyKindsTest, AKindMayNameHowItMovesOnceEngaged) {
    struct Case {
        const char* extra;
        const char* movement;  // null: refused
    };
    // A kind that names no movement gets "plain". An unknown name and a value that is not a string
    // are both refused, with the field named in the message.
    for (Case c :
         {Case{"", "plain"}, Case{R"(, "movement": "dasher")", "dasher"},
          Case{R"(, "movement": "nibbler")", "nibbler"},
          Case{R"(, "movement": "teleport")", nullptr}, Case{R"(, "movement": 3)", nullptr}}) {
        auto table = EnemyTable::Parse(Kind(c.extra), AnyModelName);
        if (!c.movement) {
            ASSERT_FALSE(table) << c.extra;
            EXPECT_NE(table.error().message.find(".movement"), std::string::npos);
            continue;
        }
        ASSERT_TRUE(table) << table.error().message;
        EXPECT_EQ(table->kinds().front().movement, c.movement) << c.extra;
    }
}

class EnemyTemplatesTest : public GameFixture {};

// Each kind's template carries its movement; the hand-over attaches it, once.
TEST_F(EnemyTemplatesTest, TheSpecialsEngageWithTheirOwnMovement) {
    const EnemyTable& kinds = Content().enemies;
    struct Case {
        const char* kind;
        bool helicopter;
    };
    for (Case c : {Case{"Sedan", false}, Case{"Dasher", false}, Case{"Gunship", true}}) {
        const EnemyKind* kind = kinds.Find(c.kind);
        ASSERT_NE(kind, nullptr) << c.kind;
        lf::SceneObject& car = engine().Spawn(VehicleTemplates::Enemy(*kind), {0, 0, 160});
        EXPECT_EQ(car.Find<Helicopter>() != nullptr, c.helicopter) << c.kind;
        EXPECT_TRUE(EngagedMovement::Engage(car)) << c.kind;
        EXPECT_FALSE(EngagedMovement::Engage(car)) << c.kind << ": only once";
        // Exactly one of the three components is expected, picked by the kind's movement: a
        // "dasher" has MoveOpponent3 and neither of the others.
        EXPECT_EQ(car.Find<MoveOpponent>() != nullptr, kind->movement == "plain") << c.kind;
        EXPECT_EQ(car.Find<MoveOpponent3>() != nullptr, kind->movement == "dasher") << c.kind;
        EXPECT_EQ(car.Find<MoveOpponent4>() != nullptr, kind->movement == "nibbler") << c.kind;
        EngagedMovement::Disengage(car);
        // The components are looked for after one more step, which leaves room for a removal that
        // is carried out at the end of a frame.
        engine().Step();
        EXPECT_EQ(car.Find<BandMover>(), nullptr) << c.kind;
        EXPECT_EQ(car.Find<MoveOpponent>(), nullptr) << c.kind;
    }
}

}  // namespace
