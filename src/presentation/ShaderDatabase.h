#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

// Sits on a scene's camera. When the scene starts it hides the view behind a black cover,
// has the renderer build every shading program (a couple a frame, so no frame waits for
// all of them) and draws a test cube once with each material look of `shaders`, so play
// never stalls on a first use; then it fades the cover out over 2 s. While the cover is
// opaque nothing behind it shows, so the launch's first uses are spread over those frames:
// the first draws none of the camera's view (the black it would show), the second the cover
// and the meshes, the third works the sky out unseen and the fourth shows it. It also
// offers fades to and from white.
class ShaderDatabase : public lf::Behaviour {
public:
    // The looks to draw once; a missing entry is skipped but still takes its frame.
    std::vector<std::shared_ptr<lf::Material>> shaders;
    bool cookShadersOnMobiles = true;
    // The cover's material; its "_TintColor" carries the fade.
    std::shared_ptr<lf::Material> cookShadersCover;
    lf::Ref<lf::SceneObject> cookShadersObject;

    lf::SceneObject& CreateCameraCoverPlane();
    void DestroyCameraCoverPlane();
    lf::Routine CookShaders();
    lf::Routine WhiteOut();
    lf::Routine WhiteIn();

protected:
    void SetUp() override;
    void StartStep() override;

private:
    void Tint(glm::vec4 tint);
    void HoldTheViewOff();
    void LetTheMeshesIn();
    void MakeTheSky();
    void LetTheSkyIn();
    lf::Routine LetTheViewIn();

    struct HeldView {
        lf::CameraClear clearFlags;
        glm::vec4 backgroundColor;
    };
    std::optional<HeldView> held_;
};
