// The answer of the example position as it ships, called in batch mode with
// its own exchange file: the utilisation of the hand calculation (0.4036) in
// tests/examples/test_beispiel_decke.cpp and the locks as stored. The one
// place where the tests of the start name it.
#pragma once

inline constexpr char ANTWORT_BEISPIEL[] = "#AUSNUTZUNG\r\n 0.403638\r\n#LOCK\r\n 0 0\r\n";
