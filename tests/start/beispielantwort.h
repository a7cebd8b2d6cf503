// The answer of the example position as it ships, called in batch mode with
// its own exchange file: the utilisation of the hand calculation in
// tests/examples/test_beispiel_decke.cpp and the locks as stored. The one
// place where the tests of the start name it.
#pragma once

inline constexpr char ANTWORT_BEISPIEL[] = "#AUSNUTZUNG\r\n 0.368522\r\n#LOCK\r\n 0 0\r\n";
