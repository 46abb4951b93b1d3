#include "platform/render/Renderer.h"

#include "platform/render/ImageIO.h"

namespace lf {

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    Image frame = ReadPixels();
    if (frame.width == 0 || frame.height == 0) {
        if (error) *error = "No rendered frame was kept to save";
        return false;
    }
    return WritePng(path, frame, error);
}

}  // namespace lf
