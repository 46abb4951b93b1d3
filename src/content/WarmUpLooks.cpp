/*
 * Gathers one material for each way of drawing, then doubles the list with fogless copies. All()
 * builds new list entries on each call, six looks first and their six copies after them in the
 * same order, twelve in all.
 */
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
    std::vector<std::shared_ptr<lf::Material>> looks = {ModelKit::Paint(Palette::grassFar),
                                                        ModelKit::Paint(Palette::grassFar, false),
                                                        ModelKit::Glow({1, 1, 0.9f}),
                                                        ModelKit::Shadow(),
                                                        additive,
                                                        pictured};
    // The gun shop and the showroom draw without fog: each look once more as they do.
    const std::size_t fogged = looks.size();
    // The count is taken before the loop because the loop itself grows the list; testing against
    // looks.size() would never end. Each copy is a material of its own, so clearing its fog leaves
    // the first one as it was.
    for (std::size_t i = 0; i < fogged; ++i) {
        auto clear = std::make_shared<lf::Material>(*looks[i]);
        clear->fog = false;
        looks.push_back(std::move(clear));
    }
    return looks;
}

}  // namespace WarmUpLooks
