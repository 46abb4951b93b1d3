#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace lf {

// One product the store sells: its identifier, the in-game cash it grants and its price
// in dollars. A product that is not cash (such as the end of adverts) has a title instead,
// what the player is asked to buy, and grants no cash.
struct StoreProduct {
    std::string id;
    int cash = 0;
    double price = 0;
    std::string title = {};
};

// The store's ordered product list (a store's own configuration, e.g. data/store.json).
// Products are addressed by their 1-based position in it.
class StoreCatalogue {
public:
    // A catalogue is small; a larger file is refused rather than read.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxProducts = 64;

    StoreCatalogue() = default;
    explicit StoreCatalogue(std::vector<StoreProduct> products) : products_(std::move(products)) {}

    // The catalogue, or a message naming the field that is wrong. Unknown fields, a field
    // given twice and two products with one identifier are refused.
    static Result<StoreCatalogue> Parse(std::string_view json);
    // As Parse, the message starting with the file's path.
    static Result<StoreCatalogue> Load(const std::filesystem::path& file);

    int size() const { return static_cast<int>(products_.size()); }
    bool Holds(int position) const { return position >= 1 && position <= size(); }
    // The product at a 1-based position; only for positions the catalogue holds.
    const StoreProduct& At(int position) const { return products_.at(position - 1); }
    // The 1-based position of the product with this identifier, or 0.
    int PositionOf(std::string_view id) const;
    const std::vector<StoreProduct>& products() const { return products_; }

private:
    std::vector<StoreProduct> products_;
};

}  // namespace lf
