#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/render/Image.h"

// The level map: the sheet of twenty level markers this behaviour sits on. It marks the
// cleared levels, brings the pointer from the last cleared marker to the current one,
// spins it, closes the door and loads the level; with every level cleared it shows the
// "Missions Complete!!" alert instead. Positions are the sheet's own units (the canvas's),
// x measured from the screen's left edge; the sheet is twice the screen wide.
class LevelsMap : public lf::Behaviour {
public:
    static constexpr int kLevelCount = 20;

    lf::Ref<lf::Transform> target;  // the pointer; its first child spins the other way
    std::shared_ptr<const lf::Image> completedTexture;
    std::vector<lf::Ref<lf::Transform>> levels;  // marker k is level k + 1
    int selectedLevel = 0;

    lf::Routine moveToTarget();
    void rotateOnce();
    lf::Routine loadGame();

    // The screen's width in the sheet's units.
    float ScreenWidth() const;

    // The player's way back (Esc): the gun shop, unless the door is already closing on the
    // level.
    void BackToGunShop();

protected:
    void StartStep() override;

private:
    lf::Routine EntryRoutine();
    void Scroll();
    void SetMapX(float x);
    void PlacePointerOn(int marker);
    void HubCloseDoor();
    void HubOpenDoor();
    void HubSeasonComplete();

    // The map is on its way out: to the level (the door is closing) or back to the gun shop.
    bool leaving_ = false;
};
