#pragma once

#include <cstddef>

#include "platform/core/SpawnPool.h"

// The spent shells one gun throws: each is built once and thrown again, at rest as a new
// one is.
class ShellPool : public lf::SpawnPool {
public:
    // A shell lies a few seconds and a gun fires at most once a frame.
    static constexpr std::size_t kShells = 256;

    ShellPool(lf::Engine& engine, lf::Template shell, std::size_t limit = kShells);
};
