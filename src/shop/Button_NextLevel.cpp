/*
 * Starts the door halves at y -1 and y 1 and tweens both to the middle, each keeping its own
 * depth.
 */
#include "shop/Button_NextLevel.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweener.h"

void Button_NextLevel::OnButtonClicked() {
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    lf::Ref<Button_NextLevel> self = this;
    auto close = [&](lf::OverlayPicture* door, float fromY, bool last) {
        if (!door) return;
        lf::Transform& t = door->transform();
        glm::vec3 p = t.position();
        t.SetPosition({p.x, fromY, p.z});
        door->SetEnabled(true);
        lf::TweenOptions slide{.time = 0.5f, .ease = lf::Ease::linear};
        // Only the bottom half carries the callback, so NextLevel runs once per tap; with that
        // half unset it is not called.
        if (last)
            slide.onComplete = [self] {
                if (Button_NextLevel* button = self.Get()) button->NextLevel();
            };
        tweens.MoveTo(door->object(), {0, 0, p.z}, std::move(slide));
    };
    close(gui_buttomDoor.Get(), -1, true);
    close(gui_topDoor.Get(), 1, false);
}
