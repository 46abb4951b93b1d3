/*
 * Draws three bars and their markers for the gun picked in targetGun. SetUp fills the value lists
 * and, on the first run, the stored keys; StartStep then measures the full bar widths and draws
 * once; FrameStep redraws when targetGun has changed. SetUp has to come first, because the three
 * full-scale values start at 0 and Draw divides by them.
 */
#include "shop/GunS.h"

#include "content/GunsPanelCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/settings/Settings.h"
#include "state/StoredKeys.h"

namespace {
// Lists are indexed by the gun number itself, so gun 1 reads element 1; a number outside the list
// counts as 0.
template <class T>
float ValueOf(const std::vector<T>& list, int gun) {
    if (gun < 0 || gun >= static_cast<int>(list.size())) return 0;
    return static_cast<float>(list[static_cast<std::size_t>(gun)]);
}

lf::LayoutRect* RectOf(const lf::Ref<lf::UiRawImage>& image) {
    return image ? image->object().Find<lf::LayoutRect>() : nullptr;
}

// The bar shows `value` of `fill`; the marker stands at `ceiling` of it from the bar's left.
void Draw(const lf::Ref<lf::UiRawImage>& bar, const lf::Ref<lf::UiRawImage>& marker, float width,
          float value, float ceiling, float fill) {
    lf::LayoutRect* b = RectOf(bar);
    if (!b) return;
    // With a width of 200, a value of 5 and a fill of 20, the bar becomes 50 wide.
    b->sizeOffset.x = width * value / fill;
    if (lf::LayoutRect* m = RectOf(marker))
        m->anchorOffset.x = b->anchorOffset.x + width * ceiling / fill;
}
}  // namespace

void GunS::FillCatalogue() {
    namespace C = GunsPanelCatalogue;
    gunPrice.assign(C::gunPrice.begin(), C::gunPrice.end());
    damagePer.assign(C::damagePer.begin(), C::damagePer.end());
    damageMax.assign(C::damageMax.begin(), C::damageMax.end());
    clipSizePer.assign(C::clipSizePer.begin(), C::clipSizePer.end());
    clipSizeMax.assign(C::clipSizeMax.begin(), C::clipSizeMax.end());
    reloadPer.assign(C::reloadPer.begin(), C::reloadPer.end());
    reloadMax.assign(C::reloadMax.begin(), C::reloadMax.end());
    upgradePrice.assign(C::upgradePrice.begin(), C::upgradePrice.end());
    constantValue = 4;
    // Each full scale lies a little above gun 4's ceiling, so that gun's marker stops short of the
    // bar's end. The lists must hold at least five entries, since element 4 is read here.
    damageMaxValue = static_cast<float>(damageMax[4] + 2);
    clipSizeMaxValue = static_cast<float>(clipSizeMax[4] + 2);
    reloadMaxValue = reloadMax[4] + 3;
}

void GunS::SetUp() {
    FillCatalogue();
    lf::Settings& store = engine().Get<lf::Settings>();
    if (store.GetInt(StoredKeys::flag) != 0) return;
    for (int n = 1; n <= 4; ++n) {
        store.SetInt(StoredKeys::gunPrice(n), gunPrice[static_cast<std::size_t>(n)]);
        store.SetInt(StoredKeys::damage(n), damagePer[static_cast<std::size_t>(n)]);
        store.SetInt(StoredKeys::availableCash(n), 0);
    }
    // Guns 2 to 4 are not marked locked here: the gun shop may already have sold them.
    store.SetInt(StoredKeys::gunStatus(1), 1);
    store.SetInt(StoredKeys::flag, 1);
}

void GunS::StartStep() {
    currentGun = targetGun;
    auto widthOf = [](const lf::Ref<lf::UiRawImage>& bar) {
        lf::LayoutRect* r = RectOf(bar);
        return r ? r->sizeOffset.x : 0.0f;
    };
    // The widths have to be read before DrawBars, which overwrites them; measured afterwards, a
    // bar at a quarter would be taken for a full one.
    damageWidth = widthOf(damageBar);
    clipSizeWidth = widthOf(clipSizeBar);
    reloadWidth = widthOf(reloadBar);
    DrawBars();
    float reloadX = RectOf(reloadBar) ? RectOf(reloadBar)->anchorOffset.x : 0;
    engine().log().Write(std::to_string(reloadWidth) + " " + std::to_string(reloadX));
}

void GunS::FrameStep() {
    if (targetGun == currentGun) return;
    currentGun = targetGun;
    DrawBars();
}

void GunS::DrawBars() {
    Draw(damageBar, damageMaxLine, damageWidth, ValueOf(damagePer, currentGun),
         ValueOf(damageMax, currentGun), damageMaxValue);
    Draw(clipSizeBar, clipSizeMaxLine, clipSizeWidth, ValueOf(clipSizePer, currentGun),
         ValueOf(clipSizeMax, currentGun), clipSizeMaxValue);
    Draw(reloadBar, reloadMaxLine, reloadWidth, ValueOf(reloadPer, currentGun),
         ValueOf(reloadMax, currentGun), reloadMaxValue);
}
