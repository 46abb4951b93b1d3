/*
 * Turns a JSON product list into a checked catalogue, stopping at the first error. Load reads the
 * file and hands its text to Parse, which checks the outer object and then has ReadProduct check
 * each entry. Entries keep their order in the list, since that order gives them the positions by
 * which they are bought. Error messages count entries from 0, while positions count from 1.
 */
#include "platform/store/StoreCatalogue.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"

namespace lf {

namespace {

using nlohmann::json;

// A new product field must be added here as well as in ReadProduct, or the whole catalogue is
// refused as having an unknown field.
constexpr std::string_view kProductFields[] = {"id", "cash", "price", "title"};
constexpr std::size_t kMaxTitle = 60;
// Also keeps cash within a 32-bit int, whose largest value is 2,147,483,647.
constexpr long long kMaxCash = 1'000'000'000;
constexpr double kMaxPrice = 1000;

std::string Where(std::size_t index) {
    return "products[" + std::to_string(index) + "]";
}

Status OnlyKnownFields(const json& product, std::size_t index) {
    for (const auto& [key, value] : product.items()) {
        bool known = false;
        for (std::string_view field : kProductFields) known |= key == field;
        if (!known) return Error{Where(index) + ": unknown field '" + key + "'"};
    }
    return {};
}

// Returns the product, or an error for the first rule it breaks. Unknown fields are checked before
// any value is read, so a misspelt optional "title" is reported by name.
Result<StoreProduct> ReadProduct(const json& product, std::size_t index) {
    if (!product.is_object()) return Error{Where(index) + " must be an object"};
    if (Status known = OnlyKnownFields(product, index); !known) return known.error();
    StoreProduct out;
    auto id = product.find("id");
    if (id == product.end() || !id->is_string() || id->get<std::string>().empty())
        return Error{Where(index) + ".id must be a non-empty text"};
    out.id = id->get<std::string>();
    auto title = product.find("title");
    if (title != product.end()) {
        // The limit counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts
        // twice.
        if (!title->is_string() || title->get<std::string>().empty() ||
            title->get<std::string>().size() > kMaxTitle)
            return Error{Where(index) + ".title must be a text of 1.." + std::to_string(kMaxTitle) +
                         " bytes"};
        out.title = title->get<std::string>();
    }
    auto cash = product.find("cash");
    // A title that is present but empty was refused above, so an empty out.title here means the
    // field is absent and cash is required.
    if (!out.title.empty()) {
        if (cash != product.end())
            return Error{Where(index) + " has a title and cash: a product is one or the other"};
    } else {
        // A number written with a fraction, such as 500.0, is not an integer to the JSON library
        // and is refused.
        if (cash == product.end() || !cash->is_number_integer())
            return Error{Where(index) + ".cash must be a whole number"};
        // Large unsigned values are compared before any conversion to a signed type, where they
        // could turn negative. The range check below then makes the narrowing to int lossless.
        const bool huge = cash->is_number_unsigned() && cash->get<std::uint64_t>() > kMaxCash;
        if (huge || cash->get<long long>() < 1 || cash->get<long long>() > kMaxCash)
            return Error{Where(index) + ".cash is " + cash->dump() + ", expected 1.." +
                         std::to_string(kMaxCash)};
        out.cash = cash->get<int>();
    }
    auto price = product.find("price");
    if (price == product.end() || !price->is_number())
        return Error{Where(index) + ".price must be a number of dollars"};
    out.price = price->get<double>();
    // Zero is a valid price. The isfinite test is needed because a NaN would pass both
    // comparisons.
    if (!std::isfinite(out.price) || out.price < 0 || out.price > kMaxPrice)
        return Error{Where(index) + ".price is " + price->dump() + ", expected 0..1000"};
    return out;
}

}  // namespace

// Fails as a whole: one bad product means no catalogue, so a parsed catalogue holds between 1 and
// kMaxProducts entries.
Result<StoreCatalogue> StoreCatalogue::Parse(std::string_view text) {
    Result<json> doc = ParseStrictJson(text);
    if (!doc) return Error{"not valid JSON: " + doc.error().message};
    if (!doc->is_object()) return Error{"expected an object with a \"products\" array"};
    for (const auto& [key, value] : doc->items())
        if (key != "products") return Error{"unknown field '" + key + "'"};
    auto list = doc->find("products");
    if (list == doc->end() || !list->is_array())
        return Error{"expected an object with a \"products\" array"};
    if (list->empty()) return Error{"products: the list is empty"};
    if (list->size() > kMaxProducts)
        return Error{"products: " + std::to_string(list->size()) + " products, at most " +
                     std::to_string(kMaxProducts)};
    StoreCatalogue catalogue;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Result<StoreProduct> product = ReadProduct((*list)[i], i);
        if (!product) return product.error();
        // Searches the products accepted so far, so the later of two equal ids is the one
        // reported. The scan is repeated for each entry, which stays cheap under the kMaxProducts
        // limit.
        if (catalogue.PositionOf(product->id) != 0)
            return Error{Where(i) + ".id \"" + product->id + "\" is already used"};
        catalogue.products_.push_back(std::move(product).value());
    }
    return catalogue;
}

Result<StoreCatalogue> StoreCatalogue::Load(const std::filesystem::path& file) {
    Result<std::string> text = ReadTextFile(file, kMaxFileBytes);
    if (!text) return Error{"cannot read the store catalogue: " + text.error().message};
    Result<StoreCatalogue> catalogue = Parse(*text);
    if (!catalogue) return Error{file.string() + ": " + catalogue.error().message};
    return catalogue;
}

// Ids match exactly. The index is shifted by one, so the first product gives 1 and 0 is free to
// mean not found.
int StoreCatalogue::PositionOf(std::string_view id) const {
    for (std::size_t i = 0; i < products_.size(); ++i)
        if (products_[i].id == id) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace lf
