/* Printout of the timber parameters of the active set: the tables that the
   part flags of the timber block call for, and the clause table of
   EN 1995-1-1 with the German national-annex switches. */
#include "annex/nad_oli.h"

#include "annex/nad_ec5_area.h"
#include "annex/nad_set.h"
#include "platform/velkgrft.h"

// Counts elements of a true array only; a pointer would give a wrong count.
#define N(a) ((int)(sizeof(a) / sizeof((a)[0])))

// Mode 1 prints the constant 0.67 and 1.00 lines, not the block's k_cr values. Any other mode
// prints the rules. The table is always closed with #END_OF_TEXT.
static void rissfaktor(FILE *file, int modus)
{
    static const char *const kopf[] = {
        "#SHOWTABLE",
        "0 1 2",
        " Rissfaktor",
        " Rissfaktor k\xCE\\cr\xCEr zur Festlegung der effektiven Querschnittsbreite",
        " bei der Ermittlung der Schubspannungen aus Querkraft",
        "0 0 -1 -1 0",
    };
    static const char *const werte[] = {
        " k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz",
        " k\xCE\\cr\xCEr = 1.00   sonst                         ",
    };
    static const char *const regeln[] = {
        " k\xCE\\cr\xCEr = 2.0/fv,k   für Nadelholz",
        " k\xCE\\cr\xCEr = 0.67       für Laubholz",
        " k\xCE\\cr\xCEr = 2.5/fv,k   für Brettschichtholz",
        " k\xCE\\cr\xCEr = 1.0        sonst",
    };
    // NAD_Oli_Lines receives the directive and control lines followed by the headings, in this
    // order.
    NAD_Oli_Lines(file, kopf, N(kopf));
    if (modus == 1)
        NAD_Oli_Lines(file, werte, N(werte));
    else
        NAD_Oli_Lines(file, regeln, N(regeln));
    fputs("#END_OF_TEXT\n", file);
}

static void gamma_m(FILE *file, double value, const char *name)
{
    // The leading blanks leave the chapter column empty, under "Tab. 2.3" of the first material
    // row.
    NAD_Oli_Printf(file, "              \xC0\xCE\\M\xCEr = %.2lf                     %s\n", value, name);
}

// One switch line of the clause table: the text chosen by the field.
static void schalter(FILE *file, const char *kapitel, int on, const char *an, const char *aus, const char *rest)
{
    NAD_Oli_Printf(file, "%s%s%s\n", kapitel, on ? an : aus, rest);
}

// Mirrors the clause table of the edit area. The first material row is printed inline because its
// chapter cell carries "Tab. 2.3".
static void klauseltabelle(FILE *file, const EC5_PARAMS *b)
{
    static const char *const kopf[] = {
        "#SHOWTABLE", "0 0 0", "1 0 -1 -1 2", " 12 42", " Kapitel      Wert                          Bedeutung",
    };
    NAD_Oli_Lines(file, kopf, N(kopf));
    schalter(file, " 2.3.1.2(2)P  ", b->na_tab_1, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ",
             " Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer");
    fputs("\n", file);
    fputs(" 2.4.1                                      Teilsicherheitsbeiwerte\n", file);
    NAD_Oli_Printf(file, " Tab. 2.3     \xC0\xCE\\M\xCEr = %.2lf                     Vollholz\n", b->gamma_M_Vollholz);
    gamma_m(file, b->gamma_M_Brettschichtholz, "Brettschichtholz");
    gamma_m(file, b->gamma_M_Brettsperrholz, "Brettsperrholz");
    gamma_m(file, b->gamma_M_LVL_Sperrholz_OSB, "LVL, Sperrholz, OSB");
    gamma_m(file, b->gamma_M_Spanplatten, "Spanplatten");
    gamma_m(file, b->gamma_M_Faser_hart, "Harte Faserplatten");
    gamma_m(file, b->gamma_M_Faser_mittelhart, "Mittelharte Faserplatten");
    gamma_m(file, b->gamma_M_MDF, "MDF-Faserplatten");
    gamma_m(file, b->gamma_M_Faser_weich, "Weiche Faserplatten");
    gamma_m(file, b->gamma_M_Verbindungen, "Verbindungen");
    gamma_m(file, b->gamma_M_Nagelplatten, "Nagelplatten");
    // With recommended values the table closes after the material rows, and the crack-factor table
    // always follows in mode 1, whatever k_cr_modus holds.
    if (!b->nation_flag) {
        fputs("\n\n#END_OF_TEXT\n", file);
        rissfaktor(file, 1);
        fputs("\n#END_OF_TEXT\n", file);
        return;
    }
    gamma_m(file, b->gamma_M_Stahl, "Stahl in Verbindungen");
    gamma_m(file, b->gamma_M_Gipskarton, "Gipskarton, etc.");
    fputs("\n", file);
    schalter(file, " 3.1.3        ", b->na_tab_4, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ",
             " Modifikationsbeiwerte\n");
    schalter(file, " 8.3.2        ", b->na_tab_15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ",
             " f\xCE\\ax\xCEr, f\xCE\\head\xCEr für profilierte Nägel\n");
    schalter(file, " 8.3.1.2      ", b->na_11, "NA.11 anwenden               ", "NA.11 nicht anwenden         ",
             " Einschlagtiefen > 4 d\n");
    schalter(file, " 8.5.3 (2)    ", b->na_gewindestangen, "Gewindestangen nach NAD      ",
             "keine Gewindestangen         ", " Gewindestangen zulassen\n");
    schalter(file, " 6.3.3 (7)    ", b->na_kippen, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ",
             " Biegedrillknicknachweis\n");
    schalter(file, " 8.2.4 (1)    ", b->na_vm_vereinfacht, "vereinfachtes Verf. nach NAD ",
             "Verfahren nach EC 5          ", " Verbindungsmittel\n");
    schalter(file, " 9.2.4.2      ", b->na_20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
             "Keine Abminderung der Tragf.", "\n (NA.20)  ");
    schalter(file, " 9.2.4.2      ", b->na_21, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
             "Keine Erhöhung der char. Tragf.", "\n (NA.21)  ");
    schalter(file, " 6.1          ", b->na_8_1_6, "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
             "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.", "\n (NA.8.1.6)  ");
    schalter(file, " 8.6          ", b->na_7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
             "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", "\n (NA.7)  ");
    fputs("\n#END_OF_TEXT\n", file);
    // With the national annex the rules table is printed here only when the crack-factor part has
    // not printed one already.
    if (!EC5_Part05_Rissfaktor)
        rissfaktor(file, 2);
    fputs("\n\n#END_OF_TEXT\n", file);
}

// Returns at once without an active set or a file. The part flags are recomputed from the program
// filter before any table is written in its constant order.
void Write_NAD_EC5_Params_to_Oli(FILE *file)
{
    const EC5_PARAMS *b = Inquire_ActivNadEC5Params();
    if (!b || !file)
        return;
    Set_Parts_EC5();
    OLI_setFlags(file, 0x380);
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_reserveSpaceCM(file, 6);

    // EC5_Part08_TorsionShape alone does not bring the heading.
    if (EC5_Part00_Stabwerksprogramm || EC5_Part01_Materialsicherheit || EC5_Part02_Modifikationsbeiwerte ||
        EC5_Part03_Verformungsbeiwerte || EC5_Part04_Verformungsgrenzwerte || EC5_Part05_Rissfaktor ||
        EC5_Part06_Gebrauchstauglichkeit3 || EC5_Part07_Detailnachweise) {
        fputs("#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n", file);
        NAD_Oli_Printf(file, " %s\n", NAD_Oli_SetName());
        fputs(" \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n", file);
        OLI_setYPositionCM(file, 1, -0.5f);
        // The stored position is restored after the material table, whose margin then moves to 11
        // cm, so the following tables start level with it.
        if (EC5_Part00_Stabwerksprogramm)
            OLI_storeYPosition(file, 4);
    }
    if (EC5_Part01_Materialsicherheit) {
        fputs("#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
              " Bemessungssituation         Holzart            Wert\n",
              file);
        NAD_Oli_Printf(file, " ständig und vorübergehend   Vollholz           %.2f\n", b->gamma_M_Vollholz);
        NAD_Oli_Printf(file, "                             Brettschichtholz   %.2f\n", b->gamma_M_Brettschichtholz);
        NAD_Oli_Printf(file, " außergewöhnlich             alle Arten         %.2f\n", b->gamma_M_ausserg);
        NAD_Oli_Printf(file, " Brandschutz                 alle Arten         %.2f\n", b->gamma_M_Brand);
        fputs("#END_OF_TEXT\n", file);
        if (EC5_Part00_Stabwerksprogramm) {
            OLI_restoreYPosition(file, 4);
            OLI_setMarginsCM(file, 1, 11, 0);
        }
    }
    if (EC5_Part02_Modifikationsbeiwerte) {
        static const char *const kled[5] = {" ständig   ", " lange     ", " mittel    ", " kurz      ",
                                            " sehr kurz "};
        fputs("#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
              " KLED        1     2     3\n",
              file);
        for (int i = 0; i < 5; i++)
            NAD_Oli_Printf(file, "%s %.2f  %.2f  %.2f\n", kled[i], b->k_mod[i][0], b->k_mod[i][1], b->k_mod[i][2]);
        fputs("#END_OF_TEXT\n", file);
    }
    if (EC5_Part03_Verformungsbeiwerte) {
        fputs("#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
              " KLED        1     2     3\n",
              file);
        NAD_Oli_Printf(file, " k\xCE\\def\xCEr =     %.2f  %.2f  %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
        fputs("#END_OF_TEXT\n", file);
    }
    if (EC5_Part04_Verformungsgrenzwerte) {
        static const char *const zeile[3] = {" w\xCE\\inst\xCEr         ", " w\xCE\\fin\xCEr          ",
                                             " w\xCE\\net,fin\xCEr      "};
        fputs("#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"
              "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n",
              file);
        for (int i = 0; i < 3; i++)
            NAD_Oli_Printf(file, "%sl/%3.0f    l/%3.0f\n", zeile[i], b->w_grenz[i][0], b->w_grenz[i][1]);
        fputs("#END_OF_TEXT\n", file);
        // The margin goes back to 0, undoing the 11 cm set after the material table.
        if (EC5_Part00_Stabwerksprogramm) {
            OLI_setMarginsCM(file, 1, 0, 0);
            OLI_setYPositionCM(file, 1, -6.2f);
        }
    }
    if (EC5_Part05_Rissfaktor)
        rissfaktor(file, b->k_cr_modus);
    if (EC5_Part08_TorsionShape) {
        fputs("#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n", file);
        NAD_Oli_Printf(file, " k\xCE\\shape\xCEr = 1 + %.2f h/b, jedoch maximal %.2f\n", b->k_shape_faktor,
                       b->k_shape_max);
        fputs("0 0 0 0 0\n", file);
    }
    if (EC5_Part06_Gebrauchstauglichkeit3) {
        fputs("#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
              " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\creep\xCEr - w\xCE\\c\xCEr   mit w\xCE\\inst\xCEr aus\n",
              file);
        // Only 1 selects the characteristic combination. Every other value prints the
        // quasi-permanent text.
        if (b->w_net_fin_modus == 1)
            fputs(" charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n", file);
        else
            fputs(" quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n", file);
        fputs("0 0 0 0 0\n", file);
    }
    if (EC5_Part00_Stabwerksprogramm) {
        fputs("#SHOWTABLE\n0 2 0\n"
              " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n",
              file);
        NAD_Oli_Printf(file, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", b->kipp_faktor);
        fputs("0 0 0 0 0\n", file);
    }
    if (EC5_Part07_Detailnachweise)
        klauseltabelle(file, b);
}
