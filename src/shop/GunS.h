#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/gui/UiRawImage.h"

// A compact stat panel for one of the first four guns: damage, clip and reload bars, each
// with a marker at the gun's upgrade ceiling. Its first run writes the catalogue's own
// keys once per install; a gun the player already owns stays owned.
class GunS : public lf::Behaviour {
public:
    lf::Ref<lf::UiRawImage> damageBar, clipSizeBar, reloadBar;
    lf::Ref<lf::UiRawImage> damageMaxLine, clipSizeMaxLine, reloadMaxLine;
    std::vector<int> damagePer;
    std::vector<int> clipSizePer;
    std::vector<float> reloadPer;
    std::vector<float> reloadSpeed;
    std::vector<int> damageMax;
    std::vector<int> clipSizeMax;
    std::vector<float> reloadMax;
    std::vector<float> reloadSpeedMax;
    float damageWidth = 0, clipSizeWidth = 0, reloadWidth = 0;
    float damageMaxValue = 0, clipSizeMaxValue = 0, reloadMaxValue = 0;
    float reloadSpeedMaxValue = 0;
    std::vector<int> gunPrice;
    std::vector<int> upgradePrice;
    int currentGun = 0;
    int targetGun = 1;
    float constantValue = 0;
    float loadingDuration = 0;

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;

private:
    void FillCatalogue();
    void DrawBars();
};
