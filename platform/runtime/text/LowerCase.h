#pragma once

// The lower-case letter of a capital in the Latin, Greek and Cyrillic blocks and of a
// full-width Latin capital; any other character unchanged. The same on every system and in
// every locale: a Turkish locale still lowers "I" to "i".
char16_t LowerCase(char16_t c);
