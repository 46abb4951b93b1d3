#pragma once

#include <cstddef>
#include <string>

class GamePlay;

namespace lf {
class SceneObject;
class Transform;
}  // namespace lf

// The level's floating cash labels: a pool on the hub's canvas that grows when every label
// is in flight. Each label pays its reward into the hub's cash as it is launched.
class ScoreLabelPool {
public:
    explicit ScoreLabelPool(GamePlay& level) : level_(level) {}

    // Labels made ahead of play, put away until a kill launches one.
    void Stock(std::size_t count);
    void Launch(int score);
    void LaunchFromPool(int scoreToAdd, const std::string& scoreString);
    void CreateNew(int scoreToAdd, const std::string& scoreString);
    void OnScreen(lf::SceneObject& popUp, int score);

private:
    void Pay(int score);
    static lf::Transform* Parent();

    GamePlay& level_;
};
