/*
 * Saves the frame from ReadPixels as a PNG, or returns an error naming the path when it is empty.
 */
#include "platform/render/Renderer.h"

#include "platform/render/ImageIO.h"

namespace lf {

Status Renderer::SaveScreenshot(const std::string& path) {
    Image frame = ReadPixels();
    if (frame.width == 0 || frame.height == 0)
        return Error{"cannot write " + path + ": no rendered frame was kept to save"};
    return WritePng(path, frame);
}

}  // namespace lf
