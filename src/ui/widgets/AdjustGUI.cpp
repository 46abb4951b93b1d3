/*
 * Scales the listed pictures and texts in place during SetUp, from the screen's size at that
 * moment. Scaling twice would multiply twice, so the lists are emptied and the component is
 * destroyed at the end.
 */
#include "ui/widgets/AdjustGUI.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {
void FitPictures(std::vector<lf::Ref<lf::OverlayPicture>>& pictures, float wmult, float hmult) {
    for (auto& ref : pictures)
        if (lf::OverlayPicture* p = ref.Get())
            p->pixelArea *= glm::vec4(wmult, hmult, wmult, hmult);
    pictures.clear();
}

void FitTexts(std::vector<lf::Ref<lf::OverlayText>>& texts, float wmult, float hmult,
              const std::string& bigFont) {
    for (auto& ref : texts) {
        lf::OverlayText* t = ref.Get();
        if (!t) continue;
        t->pixelOffset *= glm::vec2(wmult, hmult);
        // Reached from a width of 1536 up. The size follows the height and is cut to a whole
        // number: 15 at hmult 1.5 gives 22.
        if (wmult >= AdjustGUI::kBigScreen) {
            t->fontSize = static_cast<int>(static_cast<float>(t->fontSize) * hmult);
            t->fontFile = bigFont;
        }
    }
    texts.clear();
}
}  // namespace

void AdjustGUI::SetUp() {
    const lf::Screen& s = engine().screen();
    // The factor is 1/1024, so a width of 2048 gives 2.
    wmult = static_cast<float>(s.width) * 0.0009765625f;
    hmult = static_cast<float>(s.height) / 768;
    FitPictures(TextureArray, wmult, hmult);
    FitPictures(circleArray, wmult, hmult);
    FitTexts(TextArray1, wmult, hmult, BigFont1);
    FitTexts(TextArray2, wmult, hmult, BigFont2);
    engine().Destroy(*this);
}
