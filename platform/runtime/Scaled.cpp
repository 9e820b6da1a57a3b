/*
 * Scales whole numbers by a ratio, multiplying in double so that the product cannot overflow an
 * int.
 */
#include "Scaled.h"

#include <cmath>

int Scaled(int value, int numerator, int denominator)
{
    // Halves round away from zero: 5 scaled by 1/2 gives 3, and -5 gives -3.
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

Bounds Scaled(const Bounds& bounds, int numerator, int denominator)
{
    // Each value is rounded by itself, so left plus width can differ by a pixel from the scaled
    // right edge.
    return { Scaled(bounds.left, numerator, denominator),
        Scaled(bounds.top, numerator, denominator), Scaled(bounds.width, numerator, denominator),
        Scaled(bounds.height, numerator, denominator) };
}
