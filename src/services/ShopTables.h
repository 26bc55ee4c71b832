#pragma once

#include <array>
#include <cstdint>

namespace vantor {

/// What one purchase gives and costs, by play item. An override file may change it, so it is a service:
/// `engine.get<SHOP_PRODUCT>()`.
struct SHOP_PRODUCT {
    std::array<int, 3> PRODUCT_AMOUNT_ITEM{3, 3, 3};
    std::array<std::int64_t, 3> PRODUCT_PRICE_ITEM{300, 300, 300};
};

/// The coins for each day of the attendance cycle.
struct ATTEND_DATA {
    static constexpr int ALL_DAY = 7;
    static constexpr std::array<std::int64_t, ALL_DAY> ATTEND_REWARD{100, 100, 100, 100, 100, 100, 500};
};

}  // namespace vantor
