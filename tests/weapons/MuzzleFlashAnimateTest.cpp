#include <vector>

#include "platform/render/MeshDrawer.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "weapons/FireBullets.h"
#include "weapons/Gun.h"
#include "weapons/MuzzleFlashAnimate.h"

namespace {

// Level 1 with gun 1 in play; the fire button is switched off so the test holds the
// fire touch and asks for flashes itself.
class MuzzleFlashAnimateTest : public GameFixture {
protected:
    void SetUp() override {
        lf::Settings& s = settings();
        s.SetInt("selectedLevel", 1);
        s.SetInt("selectedGun", 1);
        s.SetFloat(StoredKeys::fireRate(1), 3);
        s.SetInt(StoredKeys::clipSize(1), 12);
        s.SetInt(StoredKeys::availableBullets(1), 100);
        LaunchInto("Level_1");
        if (FireBullets* button = FireBullets::delegateObj.Get()) button->SetEnabled(false);
        Gun* gun = engine().FindFirst<Gun>();
        ASSERT_NE(gun, nullptr);
        flash_ = gun->object().FindInChildren<MuzzleFlashAnimate>();
        ASSERT_NE(flash_, nullptr);
        pieces_ = flash_->object().FindAllInChildren<lf::MeshDrawer>(true);
        ASSERT_GT(pieces_.size(), 1u) << "the flash is expected to be built of several pieces";
    }

    int PiecesLit() const {
        int lit = 0;
        for (const lf::MeshDrawer* r : pieces_) lit += r->enabled() ? 1 : 0;
        return lit;
    }
    int AllPieces() const { return static_cast<int>(pieces_.size()); }
    // Frames at 60 per second for which the flash stays up after one shot.
    int FlashFrames() const {
        return static_cast<int>(flash_->shootDelay * flash_->effectsDisplayTime * 60 + 0.5f);
    }

    MuzzleFlashAnimate* flash_ = nullptr;
    std::vector<lf::MeshDrawer*> pieces_;
};

TEST_F(MuzzleFlashAnimateTest, NoPieceOfTheFlashShowsBeforeTheFirstShot) {
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_EQ(PiecesLit(), 0) << "frame " << frame;
        engine().Step();
    }
}

// However long the gun was quiet before, a shot shows the whole flash for half the shot
// interval, then all of it goes out.
TEST_F(MuzzleFlashAnimateTest, AShotShowsTheWholeFlashForHalfTheShotInterval) {
    ASSERT_GT(FlashFrames(), 2);
    for (int quietFrames : {0, 1, 4, 7, 13}) {
        FireBullets::isFired = 1;
        for (int i = 0; i < quietFrames; ++i) engine().Step();
        ASSERT_EQ(PiecesLit(), 0) << quietFrames;
        Monitor::activeFlash = 1;
        engine().Step();
        EXPECT_EQ(Monitor::activeFlash, 2) << "the shot is acknowledged";
        int shownFor = 0;
        while (PiecesLit() == AllPieces() && shownFor < 120) {
            ++shownFor;
            engine().Step();
        }
        EXPECT_EQ(PiecesLit(), 0) << "after " << quietFrames << " quiet frames";
        EXPECT_NEAR(shownFor, FlashFrames(), 1) << "after " << quietFrames << " quiet frames";
    }
}

TEST_F(MuzzleFlashAnimateTest, LettingGoOfTheFireButtonPutsTheFlashOutAtOnce) {
    FireBullets::isFired = 1;
    Monitor::activeFlash = 1;
    engine().Step();
    ASSERT_EQ(PiecesLit(), AllPieces());
    FireBullets::isFired = 0;
    engine().Step();
    EXPECT_EQ(PiecesLit(), 0);
}

}  // namespace
