#pragma once
// The VAT line of an order at 20 %. Rule: VAT is taken once, from the order's total cost (never
// line by line), and rounded half up to a kopeck:
//   included in the total ("в т. ч. НДС 20 %"): VAT = total x 20 / 120;
//   on top of the total ("НДС 20 % сверху"):   VAT = total x 20 / 100, and the total with VAT =
//                                                 total + VAT.

#include <optional>
#include <string>

#include "order/FixedDecimal.h"

namespace order {

enum class TVatChoice { None, Included, OnTop };

// The choice as the order's list offers it: "без НДС", "в т. ч. НДС 20 %", "НДС 20 % сверху".
std::string VatChoiceText(TVatChoice choice);

struct TVatFigures {
    std::optional<TMoney> Vat;           // none for TVatChoice::None
    TMoney TotalToPay;                  // the total, with the VAT on top where it comes on top
};

//   (None, 100,00 ₽) -> {none, 100,00};   (Included, 100,00 ₽) -> {16,67, 100,00};
//   (OnTop, 100,00 ₽) -> {20,00, 120,00};   (Included, 0,03 ₽) -> {0,01 (0,005 goes up), 0,03}.
TVatFigures ComputeVat(TVatChoice choice, const TMoney& total);

} // namespace order
