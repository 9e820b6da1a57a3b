#pragma once

// value * numerator / denominator, rounded to the nearest integer: a designed position or size
// for another text height or screen resolution.
int Scaled(int value, int numerator, int denominator);
