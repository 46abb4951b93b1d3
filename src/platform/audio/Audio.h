#pragma once

namespace lf {

// Placeholder until the sound module lands: silent.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void Update() {}
};

}  // namespace lf
