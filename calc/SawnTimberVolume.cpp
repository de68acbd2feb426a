#include "calc/SawnTimberVolume.h"

#include "calc/Extended.h"

namespace calc {

double SawnTimberVolume(std::int32_t length, std::int32_t width, std::int32_t thickness,
                        std::int32_t quantity)
{
    const Extended thousand = Extended::FromInt32(1000);
    // Step 1: the length, exactly.
    Extended volume = Extended::FromInt32(length);
    // Step 2: the width in metres first, then the product; each rounded to extended.
    volume = volume * (Extended::FromInt32(width) / thousand);
    // Step 3: the same for the thickness.
    volume = volume * (Extended::FromInt32(thickness) / thousand);
    // Step 4: the quantity last.
    volume = volume * Extended::FromInt32(quantity);
    // Step 5: one rounding to a double; at most about 2.13E31, so it cannot overflow.
    return ToDouble(volume);
}

} // namespace calc
