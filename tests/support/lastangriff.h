// The rule for the attack side of loads taken over, as the import question
// states it word for word.
#pragma once

namespace testutil {

// One literal split into adjacent pieces that the compiler joins with nothing between them, so
// each piece but the last ends in a space to keep its words apart. Being inline constexpr, it is
// one array shared by every test that includes the header, and sizeof counts its bytes including
// the closing null.
inline constexpr const char LASTANGRIFF_REGEL[] =
    "Die Seite des Lastangriffs übergibt MIVE nicht: ein Lastfall, der eindeutig einer der Position ist, behält "
    "dessen Lastangriff. Jeder andere wirkt von einer Seite (sichere Seite), sobald in seiner Richtung einer dieser "
    "von einer Seite wirkt: ein Lastfall der Position, der nicht eindeutig als ein anderer zurückkommt und mit dem "
    "er den Namen, eine Nummer außer 0 oder die Werte teilt; einer, der eindeutig als ein anderer zurückkommt und "
    "mit dem er etwas teilt, wenn ihn mit diesem oder mit jenem ein Name oder eine Nummer außer 0 verbindet, die "
    "MIVE mehrfach übergibt; wenn er mit keinem der ersten Art etwas teilt, der Lastfall der Position an seiner "
    "Stelle der Liste, sofern der nicht eindeutig als ein anderer zurückkommt; ein anderer nicht eindeutiger "
    "Lastfall, den MIVE unter demselben Namen oder derselben Nummer außer 0 übergibt, auch über eine Kette solcher "
    "Namen und Nummern. Sonst wirkt er beidseitig, auch mit einer Nummer, die nur er trägt und die ein "
    "umnummerierter Lastfall der Position freigab.";

} // namespace testutil
