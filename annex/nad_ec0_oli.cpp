/* Printout of the load factors of the active set: the partial factors on
   actions and the combination factors for buildings and for bridges, in
   two columns where the tables are narrow. */
#include "annex/nad_oli.h"

#include "annex/nad_filter.h"
#include "annex/nad_set.h"
#include "platform/velkgrft.h"

// Row labels of the tables.
static const char HOCHBAU_EINWIRKUNG[7][40] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
    "außergewöhnliche Einwirkungen", "Erdbeben",
};
// Row c labels psi_Hochbau[c]; the printout uses the same index for the label, the category letter
// and the four factors.
static const char HOCHBAU_KATEGORIE[12][40] = {
    "Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume", "Fahrzeuge bis 30 kN", "Fahrzeuge bis 160 kN",
    "Dächer", "Schnee/Eis bis 1000 m ü.NN", "Schnee/Eis über 1000 m ü.NN", "Wind", "Temperatur", "Baugrundsetzungen",
    "sonstige Einwirkungen",
};
// Only the first six categories have a letter. The initializer zero-fills the other six entries,
// so their category column prints blank.
static const char HOCHBAU_BUCHSTABEN[12][10] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H "};
// Indexed by the second index of gamma_F_Bruecke. The bridge printout lists only rows 0 to 10 and
// 12, so rows 11, 13 and 14 never appear there.
static const char BRUECKE_EINWIRKUNG[15][40] = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal", "Setzung linear",
    "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr", "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2", "veränderliche Lasten", "Bauausführung", "Temperatur",
    "außergwöhnliche Einwirkungen", "Erdbeben",
};
// Row r labels psi_Strassenbruecke[r], in the order of its 14 rows.
static const char STRASSENBRUECKE[14][40] = {
    "gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung", "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte", "gr3 (Gehwegbelastung)", "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation", "Temperatur", "Baugrundsetzungen", "Temperaturlasten",
    "Schneelasten (Bauzeit)", "Lasten aus Bauausführung",
};
static const char FUSSGAENGERBRUECKE[7][40] = {
    "gr1\xCE\\ \xCEr", "Q\xCE\\fwk\xCEr", "gr2\xCE\\ \xCEr", "F\xCE\\wk\xCEr", "T\xCE\\k\xCEr", "Q\xCE\\Sn,k\xCEr",
    "Q\xCE\\" "c\xCEr",
};
// Row r labels psi_Eisenbahnbruecke[r]. The labels of rows 8 and 25 get a second line, which
// bruecke() prints after their rows.
static const char EISENBAHNBRUECKE[31][40] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoä", "Lasten auf Dienstwege", "Betriebslastenzug",
    "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)", "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)",
    "gr17 (SW/2)", "gr21 (LM 71 +SW/0)", "gr22 (LM 71 +SW/0)", "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen", "Allgemeine Lasten aus", "F\xCE\\wk\xCEr   ", "F\xCE\\W\xCE/**   \xCEr",
    "T\xCE\\k\xCEr   ", "Q\xCE\\Sn,k\xCEr (Bauausführung)   ", "Q\xCE\\" "c\xCEr   ",
};

// Indexed by design situation, the same first index as the gamma_F tables (EC0_STAENDIG 0 to
// EC0_GEBRAUCH 3).
static const char *const SITUATION[4] = {
    "  der ständigen und vorübergehenden Bemessungssituation",
    "  der außergewöhnlichen Bemessungssituation",
    "  der Erdbebenbemessungssituation",
    "  der Gebrauchstauglichkeits- und Ermüdungsnachweise",
};

// One table of partial factors: the actions listed (ending with -1), the
// label column 33 (buildings) or 37 (bridges) wide.
static void gamma_tabelle(FILE *file, int situation, double (*rows)[2], const char (*labels)[40],
                          const int *actions, int bridge)
{
    // Each table is one #SHOWTABLE … #END_OF_TEXT block. After the title come the situation line,
    // the column layout and the header.
    fputs("#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren für Einwirkungen\n", file);
    NAD_Oli_Printf(file, "%s\n", SITUATION[situation]);
    if (bridge) {
        // The stops lie just past the label column (one blank plus 37, or plus 33 for buildings)
        // and six apart, since each %5.2lf with its blank takes six characters.
        fputs("1 0 -1 -1 2\n 38 44\n", file);
        NAD_Oli_Printf(file, " %-37s  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr\n", "Einwirkungsart");
    } else {
        fputs("1 0 -1 -1 2\n 34 40\n", file);
        NAD_Oli_Printf(file, " %-33s  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr\n", "Einwirkungsart");
    }
    // The walk stops at the first negative entry, so every action list must end with -1. The .40
    // precision keeps a label read within its 40-byte row.
    for (const int *a = actions; *a >= 0; a++) {
        if (bridge)
            NAD_Oli_Printf(file, " %-37.40s %5.2lf %5.2lf\n", labels[*a], rows[*a][0], rows[*a][1]);
        else
            NAD_Oli_Printf(file, " %-33.40s %5.2lf %5.2lf\n", labels[*a], rows[*a][0], rows[*a][1]);
    }
    fputs("#END_OF_TEXT\n", file);
}

// The layout calls between the four tables of partial factors, which stand
// in two columns (the second at `column` cm); after the last one what
// follows below.
static void spalten(FILE *file, int after, float column, int bridge)
{
    // `after` is the situation just written. After 0 and 2, the Y position stored in slot 4 is
    // restored and the margin moves to `column`, so tables 1 and 3 stand beside them. After 1, the
    // next pair starts below, and its top is stored in slot 4 again.
    switch (after) {
    case 0:
    case 2:
        OLI_restoreYPosition(file, 4);
        OLI_setMarginsCM(file, 0x10001, column, 0);
        break;
    case 1:
        OLI_setYPositionCM(file, 4, 0);
        OLI_setMarginsCM(file, 1, 0, 0);
        OLI_reserveSpaceCM(file, 5);
        OLI_storeYPosition(file, 4);
        break;
    default:
        OLI_setYPositionCM(file, 4, 0);
        OLI_setMarginsCM(file, 1, 0, 0);
        // For bridges the position below the four tables is stored before reserving space;
        // bruecke() later restores it to put the railway table in the right column.
        if (bridge) {
            OLI_storeYPosition(file, 4);
            OLI_reserveSpaceCM(file, 11);
        } else {
            OLI_reserveSpaceCM(file, 8);
        }
        break;
    }
}

static void hochbau(FILE *file, EC0_PARAMS *b)
{
    // Rows 0 to 4 are printed in every situation. The accidental situation adds row 5 and the
    // seismic situation adds row 6. For example, actions[2] prints 0, 1, 2, 3, 4 and 6 and skips
    // row 5. Each list ends with -1.
    static const int actions[4][8] = {
        {0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, 5, -1}, {0, 1, 2, 3, 4, 6, -1}, {0, 1, 2, 3, 4, -1}};
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6);
    NAD_Oli_Heading(file, " Lastfaktoren (Hochbau) des nationalen Anhangs");
    OLI_setYPositionCM(file, 1, -0.5f);
    // Slot 4 holds the top of the first table, so spalten() can return there for the second
    // column.
    OLI_storeYPosition(file, 4);
    OLI_setMarginsCM(file, 1, 0, 0);
    for (int s = 0; s < 4; s++) {
        gamma_tabelle(file, s, b->gamma_F_Hochbau[s], HOCHBAU_EINWIRKUNG, actions[s], 0);
        spalten(file, s, 9.5f, 0);
    }
    // Four factor columns; the stops 41, 47 and 53 follow the 30-wide label column, the 10-wide
    // letter column and six characters per value.
    fputs("#SHOWTABLE\n0 1 1\n \xCEHKombinationsbeiwerte\n"
          " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte für die "
          "Erdbebenbemessungssituation\n1 0 -1 -1 4\n 30 41 47 53\n",
          file);
    NAD_Oli_Printf(file, " %-30s %-10s  \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    \xB8\xCE\\2E\xCEr \n",
                   "Einwirkung", "Kategorie");
    // Each category prints psi0, psi1, psi2 and psi2E from psi_Hochbau[c][0..3].
    for (int c = 0; c < 12; c++)
        NAD_Oli_Printf(file, " %-30.40s   %-5.10s   %5.2lf %5.2lf %5.2lf %5.2lf\n", HOCHBAU_KATEGORIE[c],
                       HOCHBAU_BUCHSTABEN[c], b->psi_Hochbau[c][0], b->psi_Hochbau[c][1], b->psi_Hochbau[c][2],
                       b->psi_Hochbau[c][3]);
    fputs("#END_OF_TEXT\n", file);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
          " \xCEHAnmerkung:\xCEr Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
          "Einwirkungen\n"
          "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n",
          file);
    OLI_resetMaxMargin(file);
}

// The stops must match the label width: width 33 goes with " 34 40 46", and width 34 goes with "
// 35 41 47".
static void psi_kopf(FILE *file, const char *title, const char *stops, int width)
{
    NAD_Oli_Printf(file, "#SHOWTABLE\n0 1 0\n%s\n1 0 -1 -1 3\n%s\n", title, stops);
    NAD_Oli_Printf(file, " %-*s   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr \n", width, "Einwirkung");
}

static void psi_zeile(FILE *file, int width, const char *label, const double *psi)
{
    NAD_Oli_Printf(file, " %-*.40s %5.2lf %5.2lf %5.2lf\n", width, label, psi[0], psi[1], psi[2]);
}

static void bruecke(FILE *file, EC0_PARAMS *b)
{
    // All four bridge situations print the same rows, unlike the per-situation lists for
    // buildings.
    static const int actions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6);
    // The title of the annex set is printed only when ALL_PROGS is 0.
    if (ALL_PROGS == 0)
        fputs("#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n", file);
    NAD_Oli_Heading(file, " Lastfaktoren (Brückenbau) des nationalen Anhangs");
    OLI_setYPositionCM(file, 1, -0.5f);
    OLI_storeYPosition(file, 4);
    OLI_setMarginsCM(file, 1, 0, 0);
    for (int s = 0; s < 4; s++) {
        gamma_tabelle(file, s, b->gamma_F_Bruecke[s], BRUECKE_EINWIRKUNG, actions, 1);
        spalten(file, s, 9.0f, 1);
    }

    psi_kopf(file, " \xCEHKombinationsbeiwerte Straßenbrücken", " 34 40 46", 33);
    for (int r = 0; r < 14; r++)
        psi_zeile(file, 33, STRASSENBRUECKE[r], b->psi_Strassenbruecke[r]);
    fputs("#END_OF_TEXT\n", file);
    psi_kopf(file, " \xCEHKombinationsbeiwerte Fußgängerbrücken", " 34 40 46", 33);
    for (int r = 0; r < 7; r++)
        psi_zeile(file, 37, FUSSGAENGERBRUECKE[r], b->psi_Fussgaengerbruecke[r]);
    fputs("#END_OF_TEXT\n", file);
    // This returns to the position spalten() stored after the fourth table, so the railway table
    // stands at 9 cm beside the road and footbridge tables.
    OLI_restoreYPosition(file, 4);
    OLI_setMarginsCM(file, 0x10001, 9, 0);
    OLI_reserveSpaceCM(file, 12);

    psi_kopf(file, " \xCEHKombinationsbeiwerte Eisenbahnbrücken", " 35 41 47", 34);
    for (int r = 0; r < 31; r++) {
        const double *psi = b->psi_Eisenbahnbruecke[r];
        const char *label = EISENBAHNBRUECKE[r];
        // These rows print the letter a in place of psi1. The value of a is listed from a_Gleise
        // after the table, and psi1 of these rows is not printed.
        if (r == 0 || r == 1 || r == 8)
            NAD_Oli_Printf(file, " %-34.40s %5.2lf   a   %5.2lf\n", label, psi[0], psi[2]);
        else if (r <= 25)
            psi_zeile(file, 34, label, psi);
        else
            // Wider fields for the labels that carry escape bytes.
            psi_zeile(file, r == 27 ? 40 : 38, label, psi);
        // Second line of the labels of rows 8 and 25, printed on their own lines.
        if (r == 8)
            NAD_Oli_Printf(file, " %-34s\n", "Überschreitung der Verkehrslasten");
        if (r == 25)
            NAD_Oli_Printf(file, " %-34s\n", "Instandhaltung für Dienstgehwege");
    }
    fputs("#END_OF_TEXT\n", file);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    // a_Gleise[0], [1] and [2] apply to one, two, and three or more loaded tracks.
    NAD_Oli_Printf(file, " \xCEHa \xCEr %4.2lf wenn nur 1 Gleis belastet wird\n", b->a_Gleise[0]);
    NAD_Oli_Printf(file, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", b->a_Gleise[1]);
    NAD_Oli_Printf(file, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", b->a_Gleise[2]);
    fputs("    belastet werden\n#END_OF_TEXT\n", file);
    // Margins and the maximum margin go back to a single column before the next block is printed.
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_resetMaxMargin(file);
}

void Write_NAD_EC0_Params_to_Oli(FILE *file)
{
    // Prints nothing without an active set or an open file.
    EC0_PARAMS *b = Inquire_ActivNadEC0Params();
    if (!b || !file)
        return;
    // ShowPart(0, 0) and ShowPart(0, 1) let the program filter choose the building and bridge
    // parts independently, as in the edit area.
    if (ShowPart(0, 0))
        hochbau(file, b);
    if (ShowPart(0, 1))
        bruecke(file, b);
}
