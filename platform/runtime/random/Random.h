#pragma once

// The process-wide draw generator, seeded from the operating system on first use.
void Randomize();
int Random(int range);
