/*
 * Feeds JSON text to the catalogue's parser and checks the products it yields or the error it
 * reports. Good texts and a table of broken ones go through Parse, the broken ones by way of one
 * parameterised test; the last two tests go through Load and a path in a scratch directory. A
 * result is tested as a bool before its value or its error is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/StoreCatalogue.h"
#include "support/ScratchDir.h"

namespace {

using lf::StoreCatalogue;

// Takes the product objects, separated by commas, and puts the enclosing object and list around
// them, so a test writes only what it varies.
std::string Products(const std::string& list) {
    return R"({"products": [)" + list + "]}";
}

TEST(StoreCatalogueTest, ReadsProductsInOrderAndFindsThemByIdentifier) {
    // The second price is written as a plain 2; a price needs no fraction.
    auto catalogue = StoreCatalogue::Parse(Products(
        R"({"id": "small", "cash": 15000, "price": 0.99}, {"id": "big", "cash": 45000, "price": 2})"));
    ASSERT_TRUE(catalogue) << catalogue.error().message;
    ASSERT_EQ(catalogue->size(), 2);
    EXPECT_EQ(catalogue->At(2).id, "big");
    EXPECT_EQ(catalogue->At(2).cash, 45000);
    EXPECT_DOUBLE_EQ(catalogue->At(1).price, 0.99);
    EXPECT_EQ(catalogue->PositionOf("big"), 2);
    // Positions start at 1, which leaves 0 free to mean that no product has this identifier.
    EXPECT_EQ(catalogue->PositionOf("elsewhere"), 0);
    for (int position : {0, 3, -1}) EXPECT_FALSE(catalogue->Holds(position)) << position;
}

TEST(StoreCatalogueTest, AProductThatIsNotCashHasATitleAndGrantsNothing) {
    auto catalogue = StoreCatalogue::Parse(Products(
        R"({"id": "pack", "cash": 100, "price": 1}, {"id": "no_ads", "title": "No Adverts", "price": 2.99})"));
    ASSERT_TRUE(catalogue) << catalogue.error().message;
    EXPECT_EQ(catalogue->At(2).title, "No Adverts");
    // Cash left out beside a title reads as 0, whereas a cash of 0 written into the file is
    // refused, as the CashZero row below shows.
    EXPECT_EQ(catalogue->At(2).cash, 0);
    EXPECT_TRUE(catalogue->At(1).title.empty());
}

struct Broken {
    // Becomes the end of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* json;
    const char* message;  // a part of the error
};

class BrokenCatalogueTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenCatalogueTest, IsRefusedNamingTheField) {
    auto catalogue = StoreCatalogue::Parse(GetParam().json);
    ASSERT_FALSE(catalogue);
    // Only a part is looked for, so a row can leave out what it does not want to fix, such as the
    // number in CashBeyondRange.
    EXPECT_NE(catalogue.error().message.find(GetParam().message), std::string::npos)
        << catalogue.error().message;
}

// Indices in the messages count from 0, unlike catalogue positions: the second product of IdTwice
// is products[1]. The cash in CashBeyondRange is 2^64 - 1, which does not fit a signed 64-bit
// integer and would turn into -1 if it were merely wrapped. KeyTwice is an error of the JSON
// itself, so neither value wins. CutShort lacks the closing bracket and brace.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenCatalogueTest,
    ::testing::Values(
        Broken{"CashNotAWholeNumber", R"({"products": [{"id": "a", "cash": "lots", "price": 1}]})",
               "products[0].cash must be a whole number"},
        Broken{"CashZero", R"({"products": [{"id": "a", "cash": 0, "price": 1}]})",
               "products[0].cash is 0"},
        Broken{"CashBeyondRange",
               R"({"products": [{"id": "a", "cash": 18446744073709551615, "price": 1}]})",
               "products[0].cash is"},
        Broken{"PriceNegative", R"({"products": [{"id": "a", "cash": 5, "price": -1}]})",
               "products[0].price is -1"},
        Broken{"PriceMissing", R"({"products": [{"id": "a", "cash": 5}]})",
               "products[0].price must be a number"},
        Broken{"IdEmpty", R"({"products": [{"id": "", "cash": 5, "price": 1}]})",
               "products[0].id must be"},
        Broken{"UnknownProductField",
               R"({"products": [{"id": "a", "cash": 5, "price": 1, "gems": 2}]})",
               "products[0]: unknown field 'gems'"},
        Broken{"KeyTwice", R"({"products": [{"id": "a", "cash": 5, "cash": 6, "price": 1}]})",
               "not valid JSON"},
        Broken{
            "IdTwice",
            R"({"products": [{"id": "a", "cash": 5, "price": 1}, {"id": "a", "cash": 6, "price": 1}]})",
            "products[1].id \"a\" is already used"},
        Broken{"NoProducts", R"({"products": []})", "the list is empty"},
        Broken{"TitleAndCash",
               R"({"products": [{"id": "a", "title": "X", "cash": 5, "price": 1}]})",
               "products[0] has a title and cash"},
        Broken{"EmptyTitle", R"({"products": [{"id": "a", "title": "", "price": 1}]})",
               "products[0].title must be a text"},
        Broken{"TitleNotText", R"({"products": [{"id": "a", "title": 7, "price": 1}]})",
               "products[0].title must be a text"},
        Broken{"UnknownTopField", R"({"items": []})", "unknown field 'items'"},
        Broken{"NotAnObject", R"([1, 2])", "expected an object"},
        Broken{"CutShort", R"({"products": [{"id": "a", "cash": 5, "price": 1})",
               "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreCatalogueTest, ABrokenFileIsNamedWithTheField) {
    lf::test::ScratchDir dir;
    // A cash of 1.5 must be refused, not cut down to 1.
    lf::test::WriteBytes(dir / "store.json", Products(R"({"id": "a", "cash": 1.5, "price": 1})"));
    auto catalogue = StoreCatalogue::Load(dir / "store.json");
    ASSERT_FALSE(catalogue);
    // Compared whole: Load puts the path and a colon before the message that Parse gives.
    EXPECT_EQ(catalogue.error().message,
              (dir / "store.json").string() + ": products[0].cash must be a whole number");
}

TEST(StoreCatalogueTest, AMissingFileSaysWhichFile) {
    lf::test::ScratchDir dir;
    // Nothing was written to the directory, so the file does not exist.
    auto catalogue = StoreCatalogue::Load(dir / "store.json");
    ASSERT_FALSE(catalogue);
    EXPECT_NE(catalogue.error().message.find("store.json"), std::string::npos)
        << catalogue.error().message;
}

}  // namespace
