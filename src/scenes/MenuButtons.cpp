#include "scenes/MenuButtons.h"

#include <array>
#include <map>

#include "platform/gui/UiRawImage.h"
#include "ui/menus/ButtonResponder.h"

namespace {

// The face of a held button: the same picture a shade darker.
std::shared_ptr<const lf::Image> Pressed(const std::shared_ptr<const lf::Image>& face) {
    static std::map<const lf::Image*, std::shared_ptr<const lf::Image>> made;
    if (!face) return nullptr;
    if (auto found = made.find(face.get()); found != made.end()) return found->second;
    // The hub's buttons are darkened as it is built, at the launch: a byte's shade is looked
    // up rather than worked out for every pixel.
    static const auto shade = [] {
        std::array<std::uint8_t, 256> darker{};
        for (int v = 0; v < 256; ++v) darker[v] = static_cast<std::uint8_t>(v * 0.68f);
        return darker;
    }();
    auto dark = std::make_shared<lf::Image>(*face);
    dark->id = lf::Image::NextId();  // a picture of its own, not the face's
    for (std::size_t i = 0; i + 3 < dark->rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c) dark->rgba[i + c] = shade[dark->rgba[i + c]];
    made[face.get()] = dark;
    return dark;
}

}  // namespace

ButtonResponder& Numbered(lf::SceneObject& button, int number) {
    auto& responder = button.Add<ButtonResponder>();
    responder.buttonNumber = number;
    PressedLook(responder);
    return responder;
}

std::shared_ptr<const lf::Image> PressedFace(const std::shared_ptr<const lf::Image>& face) {
    return Pressed(face);
}

void PressedLook(ButtonListener& button) {
    if (auto* face = button.Find<lf::UiRawImage>()) {
        button.heldTexture = Pressed(face->texture);
        button.backToNormalTexture = true;
    }
}
