#include "content/WarmUpLooks.h"

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "content/ShopPictures.h"

namespace WarmUpLooks {

std::vector<std::shared_ptr<lf::Material>> All() {
    auto additive = ModelKit::Glow({1, 0.8f, 0.4f});
    additive->blendMode = lf::BlendMode::Additive;
    auto pictured = ModelKit::Paint({1, 1, 1}, false);
    pictured->SetMainTexture(ShopPictures::Padlock());
    return {ModelKit::Paint(Palette::grassFar),
            ModelKit::Paint(Palette::grassFar, false),
            ModelKit::Glow({1, 1, 0.9f}),
            ModelKit::Shadow(),
            additive,
            pictured};
}

}  // namespace WarmUpLooks
