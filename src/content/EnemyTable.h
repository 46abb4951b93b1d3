#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Result.h"

// One kind of enemy car (data/enemies.json): the model it is built from, the paints it
// may take, and what it is worth in a fight.
struct EnemyKind {
    std::string name;
    std::string model;
    std::vector<glm::vec3> paints;
    float fullHealth = 0;
    float giveDamage = 0;
    int score = 0;
    // How it moves once engaged: "plain" (rams and falls back), "wanderer", "swerver",
    // "dasher" or "nibbler".
    std::string movement = "plain";

    static bool IsMovement(std::string_view word);
};

class EnemyTable {
public:
    // A few dozen kinds fit in a few kilobytes; a larger file is refused rather than read.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    // The table, or an error naming the file, the kind and the field at fault.
    // `knownModel` tells which model names the game can build.
    static lf::Result<EnemyTable> Parse(std::string_view json,
                                        bool (*knownModel)(std::string_view));
    static lf::Result<EnemyTable> Load(const std::filesystem::path& file,
                                       bool (*knownModel)(std::string_view));

    const std::vector<EnemyKind>& kinds() const { return kinds_; }
    // The kind of that name, or null.
    const EnemyKind* Find(std::string_view name) const;

private:
    std::vector<EnemyKind> kinds_;
};
