#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// \a number cut toward zero and held within the range of int, where a plain cast is undefined.
inline int truncatedToInt(double number)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : int(std::clamp<double>(number, Limits::min(), Limits::max()));
}
