#pragma once

// value * numerator / denominator, rounded to the nearest integer: a designed position or size
// for another text height or screen resolution.
int Scaled(int value, int numerator, int denominator);

// A place and size in a form's client coordinates.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Bounds&) const = default;
};

// Each of the place's and the size's values scaled.
Bounds Scaled(const Bounds& bounds, int numerator, int denominator);
