// Why a file could not be written, as the user reads it: the save's own
// refusal of a special file keeps its text, and a real error number of the
// system keeps its own.
#include <gtest/gtest.h>

#include <cerrno>

#include "base/ifile.h"
#include "model/schreibfehler.h"

TEST(Schreibfehler, TheSavesOwnRefusalAndTheSystemsErrorsKeepTheirTexts)
{
    const struct {
        int fehler;
        const char *text;
    } faelle[] = {
        {IFILE_KEINE_DATEI_HIER, "an ihrer Stelle steht keine gewöhnliche Datei, sondern ein Gerät, eine FIFO oder "
                                 "ein Socket"},
        {ENODEV, "ihre Verknüpfung zeigt auf keine gewöhnliche Datei, sondern auf einen Ordner, ein Gerät, eine FIFO "
                 "oder einen Socket"},
        {EISDIR, "an ihrer Stelle steht ein Ordner"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Schreibfehler_Grund(f.fehler).toStdString(), f.text) << f.fehler;
    // A device without its driver is no special file refused by the save:
    // the system's own error, with its number.
    EXPECT_TRUE(Schreibfehler_Grund(ENXIO).startsWith(QStringLiteral("Systemfehler %1 (").arg(ENXIO)));
}
