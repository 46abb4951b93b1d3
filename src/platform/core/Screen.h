#pragma once

namespace lf {

// The drawable size in pixels. Headless runs keep the default design size.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

}  // namespace lf
