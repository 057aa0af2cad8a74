/*
 * Checks that an amount in hundredths prints behind its currency sign, with two decimals only when
 * it is not whole.
 */
#include "player/pay/price_text.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(PriceText, ShowsTheHundredthsOnlyWhereThereAreSome) {
    EXPECT_EQ(priceText("$", 1999), "$19.99");
    EXPECT_EQ(priceText("$", 600), "$6");
    EXPECT_EQ(priceText("$", 605), "$6.05");
    EXPECT_EQ(priceText("¥", 99), "¥0.99");
    EXPECT_EQ(priceText("", 0), "0");
}

}  // namespace
}  // namespace legions
