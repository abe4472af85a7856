#pragma once

#include <algorithm>

// The middle of the measured values; of an even number of them, the mean of
// the two in the middle.
template<typename Values>
double median(Values values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2.0;
}
