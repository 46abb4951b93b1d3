#include "play/ScoreLabelPool.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "play/GamePlay.h"
#include "state/Monitor.h"
#include "state/Saturating.h"

void ScoreLabelPool::Launch(int score) {
    if (level_.popUpList.empty())
        CreateNew(score, "");
    else
        LaunchFromPool(score, "");
}

void ScoreLabelPool::LaunchFromPool(int scoreToAdd, const std::string& scoreString) {
    for (const auto& popUp : level_.popUpList)
        if (popUp && !popUp->activeFlag()) {
            OnScreen(*popUp, scoreToAdd);
            return;
        }
    CreateNew(scoreToAdd, scoreString);
}

lf::Transform* ScoreLabelPool::Parent() {
    // On the HUD, so a label is drawn with it: under the panels and dialogs, and put away
    // with the HUD while they are up.
    Monitor* hub = Monitor::delegateObject.Get();
    if (!hub) return nullptr;
    return hub->gameplayInterface ? &hub->gameplayInterface->transform() : &hub->transform();
}

void ScoreLabelPool::Stock(std::size_t count) {
    if (!level_.scoreLablePrefab) return;
    lf::Engine& e = level_.engine();
    level_.popUpList.reserve(count);
    while (level_.popUpList.size() < count) {
        // Put away before the batch ends: the label sets up and starts only when launched,
        // as a new one would.
        e.BeginBatch();
        lf::SceneObject& popUp = e.Spawn(level_.scoreLablePrefab, Parent());
        popUp.SetActiveFlag(false);
        e.EndBatch();
        level_.popUpList.push_back(popUp);
    }
}

void ScoreLabelPool::CreateNew(int scoreToAdd, const std::string& /*scoreString*/) {
    // A label without its template still pays: the cash is the point, the label the show.
    if (!level_.scoreLablePrefab) {
        Pay(scoreToAdd);
        return;
    }
    lf::SceneObject& popUp = level_.engine().Spawn(level_.scoreLablePrefab, Parent());
    OnScreen(popUp, scoreToAdd);
    level_.popUpList.push_back(popUp);
}

void ScoreLabelPool::Pay(int score) {
    Monitor::score = Saturating::Count(Monitor::score, score);
    Monitor::outOfAmmoScore = Saturating::Count(Monitor::outOfAmmoScore, score);
    level_.waveScore = Saturating::Count(level_.waveScore, score);
}

void ScoreLabelPool::OnScreen(lf::SceneObject& popUp, int score) {
    popUp.SetActiveFlag(true);
    Pay(score);
    if (popUp.transform().childCount() == 0) return;
    auto* text = popUp.transform().GetChild(0)->object().Find<lf::UiText>();
    if (!text) return;
    text->text = "+ " + std::to_string(score);
    static constexpr glm::vec4 kColours[] = {{0, 0, 0, 1},          {1, 0, 1, 1}, {0, 1, 0, 1},
                                             {1, 0.92f, 0.016f, 1}, {1, 0, 0, 1}, {0, 1, 1, 1},
                                             {1, 1, 1, 1}};
    text->color = kColours[level_.engine().random().Range(1, 8) - 1];
}
