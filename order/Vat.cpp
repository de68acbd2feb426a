/*
 * Works out the VAT figures in whole money units, with one rounded division whose divisor depends
 * on the choice, and words each choice.
 */
#include "order/Vat.h"

namespace order {

namespace {

// total x 20 / divisor, rounded half up: (20 x total + divisor / 2) / divisor.
TMoney Share(const TMoney& total, std::uint32_t divisor)
{
    calc::internal::UInt128 twenty;
    internal::MultiplyBy(total.Units(), 20, twenty);  // below 2^128 for any sum of 10 000 lines
    // Half the divisor added before the truncating division makes halves go up: 3 units with VAT
    // included give (60 + 60) / 120 = 1.
    const calc::internal::UInt128 rounded = calc::internal::Add(twenty, {0, divisor / 2});
    return TMoney::FromUnits(internal::DivideBy(rounded, divisor).quotient);
}

} // namespace

std::string VatChoiceText(TVatChoice choice)
{
    switch (choice) {
    case TVatChoice::Included: return "в т. ч. НДС 20 %";
    case TVatChoice::OnTop: return "НДС 20 % сверху";
    case TVatChoice::None: break;
    }
    return "без НДС";
}

TVatFigures ComputeVat(TVatChoice choice, const TMoney& total)
{
    switch (choice) {
    case TVatChoice::Included: return {Share(total, 120), total};
    case TVatChoice::OnTop: {
        const TMoney vat = Share(total, 100);
        // Adds the already rounded VAT, so the two figures agree.
        return {vat, total + vat};
    }
    case TVatChoice::None: break;
    }
    return {std::nullopt, total};
}

} // namespace order
