#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

/// A chart coordinate truncated toward zero to whole pixels. Values far off the canvas are held
/// at a million pixels, where they show no differently.
namespace chartpixels {

inline int truncated(double value)
{
    if (!(value > -1e6))
        return -1000000;
    return static_cast<int>(std::trunc(std::min(value, 1e6)));
}

} // namespace chartpixels
