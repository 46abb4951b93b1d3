/*
 * Plays the level map as a chain of tweens and timed routines that ends in loading a level.
 * EntryRoutine marks the finished levels and then takes one of three ways: a pan across the map on
 * the first visit, moveToTarget at once on later ones, or a closing message when selectedLevel is
 * past kLevelCount. moveToTarget brings the pointer to the current level, its tween calls
 * rotateOnce, and the tween started there leads to loadGame. BackToGunShop can break in until
 * loadGame has set leaving_, the flag the two share.
 */
#include "shop/LevelsMap.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/UiRawImage.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tweener.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

void LevelsMap::StartStep() {
    StartRoutine(EntryRoutine());
}

// Width in canvas units: 1920 pixels at a scale of 1.5 give 1280. With no canvas, or a scale of 0
// or less, the pixel width is used.
float LevelsMap::ScreenWidth() const {
    const auto* canvas = object().FindInParents<lf::Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1;
    return static_cast<float>(engine().screen().width) / (scale > 0 ? scale : 1);
}

void LevelsMap::SetMapX(float x) {
    glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition({x, p.y, p.z});
}

void LevelsMap::PlacePointerOn(int marker) {
    lf::Transform* pointer = target.Get();
    if (!pointer || marker < 0 || marker >= static_cast<int>(levels.size())) return;
    if (lf::Transform* m = levels[static_cast<std::size_t>(marker)].Get())
        pointer->SetLocalPosition(m->localPosition());
}

// Leaves the map alone while the pointer is in the left half. With a width of 1000 and the map at
// 0, a pointer at 700 moves the map to 1000 - 200 = 800; one at 1600 gives -100, which the last
// step raises to 0.
void LevelsMap::Scroll() {
    lf::Transform* pointer = target.Get();
    if (!pointer) return;
    int w = static_cast<int>(ScreenWidth());
    int h = w / 2;
    float pointerX = transform().localPosition().x + pointer->localPosition().x;
    if (pointerX > static_cast<float>(h))
        SetMapX(static_cast<float>(w) - (pointerX - static_cast<float>(h)));
    if (transform().localPosition().x < 0) SetMapX(0);
}

lf::Routine LevelsMap::EntryRoutine() {
    lf::Settings& store = engine().Get<lf::Settings>();
    if (store.GetInt(StoredKeys::selectedLevel) == 0) store.SetInt(StoredKeys::selectedLevel, 1);
    selectedLevel = store.GetInt(StoredKeys::selectedLevel);
    engine().log().Write("selectedLevel : " + std::to_string(selectedLevel));
    Monitor::alertStatus = AlertStatus::none;

    // Marks the levels before the current one: level 5 colours markers 0 to 3, and level 1 colours
    // none because the bound is -1.
    for (int k = 0; k <= Saturating::Sub(selectedLevel, 2) && k < static_cast<int>(levels.size());
         ++k)
        if (lf::Transform* marker = levels[static_cast<std::size_t>(k)].Get())
            if (auto* picture = marker->object().Find<lf::UiRawImage>()) {
                picture->texture = completedTexture;
                picture->color = {0, 1, 0, 1};
            }

    lf::Transform* pointer = target.Get();
    if (selectedLevel <= kLevelCount) {
        if (store.GetInt(StoredKeys::firstTime) != 0) {
            StartRoutine(moveToTarget());
            co_return;
        }
        // Stored before the pan starts, so leaving halfway does not bring the pan back next time.
        store.SetInt(StoredKeys::firstTime, 1);
        if (pointer) pointer->SetLocalScale({0, 0, 0});
        SetMapX(0);
        co_await lf::Seconds{0.75f};
        glm::vec3 p = transform().localPosition();
        lf::Ref<LevelsMap> self = this;
        engine().Get<lf::Tweener>().MoveTo(object(), {ScreenWidth(), p.y, p.z},
                                           {.time = 4,
                                            .ease = lf::Ease::easeInOutSine,
                                            .onComplete =
                                                [self] {
                                                    if (LevelsMap* map = self.Get())
                                                        map->StartRoutine(map->moveToTarget());
                                                }},
                                           true);
        co_return;
    }

    Monitor::gameStatus = GameStatus::paused;
    if (pointer) pointer->SetLocalScale({0, 0, 0});
    PlacePointerOn(kLevelCount - 1);
    Scroll();
    Monitor::responseHeading = "Missions Complete!!";
    Monitor::responseDescription =
        "You have cleared all the levels.\nmore levels are coming soon.\ntill then play from "
        "beginning.";
    Monitor::alertStatus = AlertStatus::response;
    HubSeasonComplete();
}

// Level 1 has no earlier marker, so the pointer appears on marker 0 at scale 6 and shrinks to 1.
// Level 5 travels from marker 3 to marker 4.
lf::Routine LevelsMap::moveToTarget() {
    lf::Transform* pointer = target.Get();
    if (!pointer) co_return;
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    lf::Ref<LevelsMap> self = this;
    auto spin = [self] {
        if (LevelsMap* map = self.Get()) map->rotateOnce();
    };
    if (selectedLevel < 2) {
        PlacePointerOn(0);
        pointer->SetLocalScale({6, 6, 6});
        co_await lf::Seconds{0.1f};
        tweens.ScaleTo(pointer->object(), {1, 1, 1},
                       {.time = 0.5f, .ease = lf::Ease::easeInSine, .onComplete = spin});
        co_return;
    }
    int from = Saturating::Sub(selectedLevel, 2), to = Saturating::Sub(selectedLevel, 1);
    if (to >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(to)]) co_return;
    PlacePointerOn(from);
    // Needs the pointer already placed, since it works from the pointer's position.
    Scroll();
    lf::Transform& goal = *levels[static_cast<std::size_t>(to)].Get();
    engine().log().Write("From : " + levels[static_cast<std::size_t>(from)]->object().name);
    engine().log().Write("To : " + goal.object().name);
    tweens.MoveTo(pointer->object(), goal.localPosition(),
                  {.time = 2, .ease = lf::Ease::easeInOutQuad, .onComplete = spin}, true);
}

// Only the pointer's own turn carries the callback, so loadGame is started once whether or not
// there is a child to turn.
void LevelsMap::rotateOnce() {
    lf::Transform* pointer = target.Get();
    if (!pointer) return;
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    lf::Ref<LevelsMap> self = this;
    tweens.RotateBy(pointer->object(), {0, 0, 0.5f},
                    {.time = 1.2f, .ease = lf::Ease::easeInOutBack, .onComplete = [self] {
                         if (LevelsMap* map = self.Get()) map->StartRoutine(map->loadGame());
                     }});
    if (pointer->childCount() > 0)
        tweens.RotateBy(pointer->GetChild(0)->object(), {0, 0, -1},
                        {.time = 1.2f, .ease = lf::Ease::easeInOutBack});
}

lf::Routine LevelsMap::loadGame() {
    if (leaving_) co_return;
    leaving_ = true;
    HubCloseDoor();
    co_await lf::Seconds{0.6f};
    HubOpenDoor();
    Monitor* hub = Monitor::delegateObject.Get();
    Monitor::gameStatusFlag = false;
    Monitor::gameStatus = GameStatus::running;
    // A nonzero levelToPlay on the hub wins; otherwise a selectedLevel of 7 loads "Level_7".
    int level = hub && hub->levelToPlay != 0 ? hub->levelToPlay : selectedLevel;
    engine().LoadScene("Level_" + std::to_string(level));
}

// Setting leaving_ also covers a tween still under way: StopRoutines ends this map's routines, and
// if a tween's callback later leads to loadGame, that returns at its first line.
void LevelsMap::BackToGunShop() {
    if (leaving_) return;
    leaving_ = true;
    StopRoutines();
    Monitor::alertStatus = 1;
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->activateLoading();
    Monitor::gameStatus = 0;
    engine().LoadScene("GunSelection");
}

void LevelsMap::HubCloseDoor() {
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->closeDoor();
}
void LevelsMap::HubOpenDoor() {
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->openDoor();
}
void LevelsMap::HubSeasonComplete() {
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->OnOnlySeasonComplete();
}
