// Proves that the emulator ran a 32-bit Windows program: a broken Wine prints nothing.
#include <cstdio>

int main()
{
    std::printf("%d-bit Windows program ran\n", static_cast<int>(sizeof(void*) * 8));
    return 0;
}
