#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "scenes/GameContent.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"

namespace {

using Answer = lf::ScriptedPurchaseService::Answer;

// The cash shop scene on a scripted store; a pack is bought by tapping its BUY button.
class CashShopTest : public GameFixture {
protected:
    void Open(Answer answer) {
        auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
        ASSERT_TRUE(catalogue) << catalogue.error().message;
        engine().Add<lf::PurchaseService>(
            std::make_unique<lf::ScriptedPurchaseService>(std::move(*catalogue), answer));
        settings().SetInt(StoredKeys::availableBalance, 500);
        LaunchInto("Shop");
        engine().StepSeconds(0.5);  // the store connects a tenth of a second in
    }
    void TapPack(int pack) {
        lf::SceneObject* buy = engine().Find("Pack" + std::to_string(pack) + "Buy");
        ASSERT_NE(buy, nullptr);
        glm::vec4 r = buy->Find<lf::LayoutRect>()->ScreenRect();
        glm::vec2 centre{r.x + r.z / 2, r.y + r.w / 2};
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectTouch(0, centre);
        engine().Step();
        in.InjectTouchEnd(0);
        engine().StepFrames(4);
    }
};

TEST_F(CashShopTest, PackThreeCreditsItsCashWhenTheStoreSaysYes) {
    Open(Answer::succeed);
    TapPack(3);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 500 + 85000);
    EXPECT_EQ(Monitor::responseHeading, "Purchase Successful!");
}

TEST_F(CashShopTest, AFailedPurchaseCreditsNothingAndSaysSo) {
    Open(Answer::fail);
    TapPack(3);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 500);
    EXPECT_NE(Monitor::responseHeading, "Purchase Successful!");
    EXPECT_FALSE(Monitor::responseHeading.empty());
}

}  // namespace
