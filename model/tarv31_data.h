// The position model: plate, ribs, both sheathing sides with their fasteners,
// walls, horizontal load cases, options, the lock state of handed-over data and
// the results of the last calculation, held in the one global QDATA.
#ifndef MODEL_TARV31_DATA_H
#define MODEL_TARV31_DATA_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdio>
#include <string>

#include "checks/verbindungsmittel.h"
#include "materials/matfrei.h"
#include "materials/typcodes.h"
#include "model/eingabelauf.h"
#include "model/feldverlauf.h"
#include "model/wand.h"

// Direction of the ribs.
typedef int AUSRICHTUNG;
enum {
    AUSRICHTUNG_X = 0,  // ribs in x direction ("in x-Richtung ausrichten")
    AUSRICHTUNG_Y = 1   // ribs in y direction
};

// Load-distribution models (last_verteilung).
enum {
    VERTEILUNG_EINFELD = 0,        // single-span beam between lines of walls
    VERTEILUNG_LAENGEN = 1,        // wall lengths without geometric eccentricity
    VERTEILUNG_LAENGEN_EXZ = 2,    // wall lengths with geometric eccentricity
    VERTEILUNG_STEIFIGKEITEN = 3   // stiffnesses handed over, with geometric eccentricity
};

// Bits of the calculation's error set (nachweis_fehler). Bits 0 to 4 are the
// input and fastener errors; 5 to 9 are layouts or inputs that would divide by
// zero, each reported with a text of its own instead of a value that is no number;
// 10 is a wall that cannot exist, named with its number in the model's texts;
// 11 a position whose own choice of a national-annex set could not be read,
// which is designed with no other set until one is chosen.
enum {
    NW_FEHLER_KEINE_LASTEN = 0,        // no load case
    NW_FEHLER_KEINE_BEPLANKUNG = 1,    // no sheathing side active
    NW_FEHLER_WAENDE_Y = 2,            // too few walls in y
    NW_FEHLER_WAENDE_X = 3,            // too few walls in x
    NW_FEHLER_VERBINDUNGSMITTEL = 4,   // fastener design failed, code in err_vm
    NW_FEHLER_MECHANISMUS = 5,         // the walls cannot hold the plate (text in mechanismus)
    NW_FEHLER_HEFF = 6,                // effective height not above 0
    NW_FEHLER_KMOD = 7,                // k_mod 0 for a load case
    NW_FEHLER_VM_ABMESSUNG = 8,        // fastener of diameter or length 0
    NW_FEHLER_NULLWERT = 9,            // another dimension, section, strength or capacity 0
    NW_FEHLER_WAND_GEOMETRIE = 10,     // a wall without length or beyond the plate (texts in wand_fehler)
    NW_FEHLER_ANNEX = 11,              // no set chosen: the annex choice file names none (TARV31_DATA::Annex_Wahlfehler)
    NW_FEHLER_ANZAHL = 12
};

// Largest line load [kN/m] that the conditions for free plate edges (NA.9)
// allow.
#define NA9_LAST_MAX 5.0
// The other bounds of those conditions: the longer plate side at most four
// times the shorter, boards at least a_r / 50 thick and at least 1.3333 a_r
// long across the ribs (the factor as the input form sets it).
#define NA9_SEITENVERHAELTNIS_MAX 4.0
#define NA9_DICKE_TEILER 50.0
#define NA9_PLATTENMASS_FAKTOR 1.3333

// Doing without the deflection check (NA.12) asks a plate whose longer side
// is at most six times the shorter and boards at least 1.0 m wide and long.
#define NA12_SEITENVERHAELTNIS_MAX 6.0
#define NA12_PLATTENMASS_MIN 1.0

// The conditions of free plate edges (NA.9) and of doing without the
// deflection check (NA.12), each a value against its bound. The edge load
// of free edges bounds the load and is a utilisation; every other entry is a
// condition, kept or not.
enum {
    NA9_LAST = 0,     // line load at the plate's edge [kN/m], at most NA9_LAST_MAX
    NA9_SEITEN,       // longer over shorter plate side, at most NA9_SEITENVERHAELTNIS_MAX
    NA9_DICKE,        // board thickness of a side [mm], at least a_r / 50
    NA9_PLATTENMASS,  // board size of a side across the ribs [m], at least 1.3333 a_r
    NA12_SEITEN,      // longer over shorter plate side, at most NA12_SEITENVERHAELTNIS_MAX
    NA12_PLATTE_B,    // board width b of a side [m], at least NA12_PLATTENMASS_MIN
    NA12_PLATTE_H     // board length h of a side [m], at least NA12_PLATTENMASS_MIN
};
struct NA9_BEDINGUNG {
    int art = NA9_LAST;
    int seite = -1;          // sheathing side of a thickness or board size, else -1
    double wert = 0;         // the position's value
    double grenze = 0;       // its bound
    double ausnutzung = 0;   // wert / grenze for an upper bound, grenze / wert for a lower one
    bool eingehalten = true; // ausnutzung within the tolerance of the verdict lines
    QString text;            // what is wrong, in German, when not kept (else empty)
    int lastfall = -1;       // the load case of the largest edge load (NA9_LAST), else -1
    char mass = 0;           // the board side of a board size: 'b' width or 'h' length
    // Whether the entry counts as a utilisation: the edge-load bound always,
    // a free-edge condition only when it is not kept (the design relies on
    // it), a condition of the deflection waiver never.
    bool zaehlt() const
    {
        return art == NA9_LAST || (!eingehalten && (art == NA9_SEITEN || art == NA9_DICKE || art == NA9_PLATTENMASS));
    }
};

// Fastener error of a spacing below the minimum spacing along the edge.
#define VM_FEHLER_ABSTAND_A1 74

// One horizontal load case (plain record, copied by value).
struct H_LAST {
    double w = 0;          // line load [kN/m]
    double e = 0;          // eccentricity along the loaded edge [m]
    double moment = 0;     // torsion moment about the centre of the wall weights [kNm] (calculated)
    double w_l = 0;        // load at the start of the loaded edge, w (1 - 6e/L) (calculated)
    double w_r = 0;        // load at its end, w (1 + 6e/L) (calculated)
    int kled = 0;          // load-duration class 0..7
    int richtung = 0;      // 0 load in x, 1 load in y
    int beidseitig = 0;    // acts on both plate edges
    int teil_a = 0;        // x part of an imported load acting in both directions
    int teil_b = 0;        // y part of such a load
    int nr = 0;            // number in the wall and load program's list; 0 when entered by hand
    QString name;
    // Where a take-over of this run took a one-sided attack from, for the
    // document's take-over note (not saved): the position's load case, by
    // its number (0 for one entered by hand) and name, where that one's
    // number or name is another or the side is not that one's for certain
    // (seite_von_nr -1 otherwise); where the program could not tell which
    // load case of the position this one is and took the one-sided attack
    // on the safe side, what the two share (seite_geteilt, the row of the
    // pairing's stages, 7 for nothing but the place in the list), -1 for a
    // load case that came back clearly; which of its name (1) and number
    // (2) the caller hands over more than once in its direction
    // (seite_mehrfach); where it acts alike with another load case
    // handed over under that name or number, that one's index in the list
    // (seite_wie, -1 otherwise), and where a chain of names and numbers
    // leads there, the indices of the load cases in between, from its
    // neighbour on (seite_ueber; the note names the first few).
    int seite_von_nr = -1;
    QString seite_von_name;
    int seite_geteilt = -1;
    int seite_mehrfach = 0;
    int seite_wie = -1;
    QVector<int> seite_ueber;
    double k_mod_rippen = 0;     // k_mod of the ribs for kled (written by the diaphragm check)
    double k_mod_bpl[2] = {0, 0}; // k_mod of each sheathing side for kled
};

// Summary of one check family.
struct EINZEL_NACHWEIS {
    QString name;
    double ausnutzung = 0;            // largest utilisation
    int lastfall = -1;                // load case of that utilisation; -1 when none belongs to it
    int mit_teilwerten = 0;           // 1 only for the diaphragm shear family
    double teilwerte[7] = {0, 0, 0, 0, 0, 0, 0};
};

// The result of one strip for one load case.
struct Schnitt_Feld_erg {
    double V_l = 0;         // shear force just after the line [kN]
    double V_r = 0;         // shear force at the end of the strip [kN]
    double M_a_korr = 0;    // moment at the line after the closing correction [kNm]
    double M_a = 0;         // moment at the line [kNm]
    double M_e = 0;         // moment at the end of the strip [kNm]
    double M_e_korr = 0;    // the same as kept for the document [kNm]
    double M_max_korr = 0;  // largest moment in the strip after the correction [kNm]
    double M_max = 0;       // largest moment in the strip; -1 without a zero of the shear
    double q_a = 0;         // load at the start of the strip [kN/m]
    double q_e = 0;         // load at the end of the strip [kN/m]
    double A = 0;           // support force of the line [kN]
    double B = 0;           // right support force as single span [kN]
    double x_max = 0;       // distance of M_max from the line [m]; -1 when none
    double x_max_korr = -1; // distance of the largest corrected moment from the line [m];
                            // -1 when the corrected shear keeps its sign in the strip
    double V_max = 0;       // largest |V| anywhere in the strip [kN] (also where the load
                            // changes its sign inside it)
};

// One line of walls with the strip that follows it. The walls are kept as
// indices into the model's waende, so a rebuilt wall list can never leave a
// line pointing into freed memory; x0 and y0 are the mid point of the line's
// first wall, where it stands, the key by which lines are sorted and merged.
// An oblique wall that takes a share of the load stands with its force in the
// load's direction as a line at its centre.
struct Schnitt_Feld {
    double feldbreite = 0;  // distance to the next line [m]; 0 for the last; -1 merged away
    QVector<int> waende;    // indices into TARV31_DATA::waende
    QVector<Schnitt_Feld_erg> erg;  // one result per load case
    double x0 = 0;
    double y0 = 0;
};

// The part of the plate between one of its edges and the outermost line of
// walls of a vector (walls set in from the edge): the same results as a
// strip, per load case, V_l and M_a at the side nearer the plate's start,
// x_max measured from there. Its width is 0 where a line stands on the edge.
struct Feld_Rand {
    double breite = 0;
    QVector<Schnitt_Feld_erg> erg;
};

// Which moment of the strip results a chord check took as M_max,d: where
// its section lies (at a line of walls or inside a strip) and whether the
// moment there is the corrected one or the one without the correction.
enum {
    GURT_MOMENT_KEINES = 0,  // no moment (all 0)
    GURT_MOMENT_ACHSE,       // M_a_korr at a line of walls
    GURT_MOMENT_FELD_KORR,   // inside a strip, after the closing correction
    GURT_MOMENT_FELD,        // inside a strip, without the correction, walked from the plate's start
    GURT_MOMENT_FELD_GEGEN,  // the same walked from the far edge: M less the remainder
    GURT_MOMENT_ACHSE_WEG    // at a line of walls, without the correction (either walk)
};

// Chord or edge-rib check of one load case.
struct NW_Gurt {
    double sigma_c_d = 0;    // F_c,d / A [N/mm²]
    double F_c_d = 0;        // [N]
    double M_max_d = 0;      // |M| at the section of the largest chord force [kNm]
    double k_c = 0;
    double beta_c = 0;
    double f_c0_k = 0;       // [N/mm²]
    double f_c0_d = 0;
    double f_t0_k = 0;
    double f_t0_d = 0;
    double k = 0;            // intermediate value of the buckling check
    double reserve_1 = 0;
    double lambda = 0;
    double lambda_rel_c = 0;
    double A = 0;            // [mm²]
    double reserve_2 = 0;
    double l_knick = 0;      // buckling length [m]
    double i = 0;            // radius of gyration [mm]
    double E = 0;            // [N/mm²]
    double k_mod = 0;
    double h_eff = 0;        // lever arm [m]
    double eta = 0;          // larger of the two utilisations
    double eta_t = 0;
    double eta_c = 0;
    int gurte = 0;           // 1 chords, 0 edge ribs
    int hebel_grund = 0;     // what limits h_eff: GURT_HEBEL_...
    int moment_art = GURT_MOMENT_KEINES;  // which moment of the strips M_max_d is
    // The plate's axial force at that section, which the two chords share
    // (the forces across the span of the walls before it) [kN], and where
    // the section lies along the span [m]; F_c,d = M / h_eff + |N| / 2.
    double N_d = 0;
    double lage = 0;
    // The strip of M_max_d: the index of the line it follows in the strip
    // vector; -1 the part of the plate before the first line (with a kind
    // other than GURT_MOMENT_KEINES), the last line's index the part after it.
    int moment_linie = -1;
};

// What sets the lever arm of a chord check, and the effective height of a
// diaphragm shear check.
enum {
    GURT_HEBEL_HEFF = 0,     // the effective height of the load's direction
    GURT_HEBEL_SPANNWEITE,   // f times the span of the load's direction (edge ribs, simplified shear check)
    GURT_HEBEL_TIEFE         // the plate's depth across the span
};

// Diaphragm shear check of one load case; arrays of two per sheathing side.
// Resistances are shear flows [N/mm]; the mode of a resistance is 0 fasteners,
// 1 panel shear, 2 shear buckling.
struct NW_Scheibenbeanspruchung {
    double k_mod_rippen[2] = {0, 0};
    double k_mod_bpl[2] = {0, 0};
    double F_v_Rd[2] = {0, 0};       // one fastener, row-scaled [N]
    double f_v_k[2] = {0, 0};        // characteristic strengths as the catalogue gives them (N/mm² × 1000)
    double f_c_k[2] = {0, 0};
    double f_v_d[2] = {0, 0};        // [N/mm²]
    double f_c_d[2] = {0, 0};
    double f_v0_d[2] = {0, 0};
    double f_v0_d_vm[2] = {0, 0};
    double f_v0_d_platte[2] = {0, 0};
    double f_v0_d_beulen[2] = {0, 0};
    int fall_0[2] = {0, 0};
    double f_v90_d[2] = {0, 0};
    double f_v90_d_vm[2] = {0, 0};
    double f_v90_d_platte[2] = {0, 0};
    double f_v90_d_beulen[2] = {0, 0};
    int fall_90[2] = {0, 0};
    // both sides together (one side: its values)
    double f_v0_d_ges = 0;
    double f_v0_d_ges_vm = 0;
    double f_v0_d_ges_platte = 0;
    double f_v0_d_ges_beulen = 0;
    double f_v90_d_ges = 0;
    double f_v90_d_ges_vm = 0;
    double f_v90_d_ges_platte = 0;
    double f_v90_d_ges_beulen = 0;
    double h_eff = 0;        // [m]
    int heff_grund = GURT_HEBEL_HEFF;  // what limited h_eff
    double V_d = 0;          // largest shear force [kN]
    double s_v0d = 0;        // V_d / h_eff [N/mm]
    double s_v90d = 0;       // shear flow perpendicular to the ribs from the edge load [N/mm]
    double q_rand = 0;       // edge load acting on the sheathing [kN/m]
    double U_0 = 0;
    double U_90 = 0;
    double U_komb = 0;
    double U = 0;            // largest utilisation of the load case
    double h_eff_komb = -1;  // lever arm of the combined check [m]; -1 when not used
    // k_v1 as the fastener term took it: below k_v1 where the plate's depth
    // across the span is less than half the span (EN 1995-1-1 9.2.4.2(3)).
    double k_v1_vm = 0;
    // s_v0d over the three candidates of the combined f_v0,d, then the edge
    // load over the three candidates of the combined f_v90,d
    double teil[6] = {0, 0, 0, 0, 0, 0};
};

struct MIVE_AUSGELASSEN;

class TARV31_DATA : public QObject {
    Q_OBJECT
public:
    explicit TARV31_DATA(QObject *parent = nullptr);
    ~TARV31_DATA() override;

    // Results and containers
    QVector<Wand> waende;
    QVector<Schnitt_Feld> felder_x;  // lines of walls along y, ordered by x (carry loads in y)
    QVector<Schnitt_Feld> felder_y;  // lines of walls along x, ordered by y (carry loads in x)
    // The parts of the plate before the first ([0]) and after the last ([1])
    // line of felder_x and of felder_y.
    Feld_Rand rand_x[2], rand_y[2];
    // Shear and moment along the span, one per load case, of felder_x and of
    // felder_y (the wall-length and stiffness models).
    QVector<Feldverlauf> verlauf_x, verlauf_y;
    QVector<EINZEL_NACHWEIS> nachweise;
    QVector<NW_Gurt> nw_gurte;
    QVector<NW_Scheibenbeanspruchung> nw_scheibe;
    int bb_kled = 0;
    double bb_k_mod = 0;
    double bb_M_d = 0;        // [kNm/m]
    double bb_V_d = 0;        // [kN/m]
    double bb_rho_k = 0;      // [kg/m³]
    double bb_p_d = 0;        // [kN/m²]
    double bb_f_v_k = 0, bb_f_v_d = 0, bb_f_m_k = 0, bb_f_m_d = 0;  // [N/mm²]
    double bb_sigma_m_d = 0, bb_tau_d = 0;                          // [N/mm²]
    double bb_W = 0;          // [mm³/mm]
    double bb_g_k = 0;        // [kN/m²]
    double bb_eta_m = 0, bb_eta_v = 0, bb_eta = 0, bb_eta_m90 = 0;
    double bb_f_m90_k = 0, bb_f_m90_d = 0;                          // [N/mm²]
    int bb_kombination = 0;   // governing combination: 0 permanent load alone, 1 with the imposed load
    int bb_durchlaufend = 0;  // 1 when a board runs over two or more rib spacings
    double ausnutzung_max = 0;
    int nachweis_aktuell = 0;
    // 1 while no input changed since the document on disk was written (or,
    // before any document was written, since the position was read): a
    // calculation alone never makes an old document fit new input.
    int dokument_aktuell = 1;
    // 1 when a save found its document out of date but could not remove it,
    // because a link (or anything but a regular file) stands in its place:
    // the document there belongs to older input until one is written anew.
    int dokument_veraltet = 0;
    MATFREI_DATA matfrei[2] = {};
    double x_s = 0, y_s = 0;      // centre of the wall weights [m]
    double e_xs = 0, e_ys = 0;    // its distance from the plate's middle [m]
    double summe_cy = 0, summe_cx = 0;
    double I_p = 0;               // polar moment of the weights about (x_s, y_s)
    // Why the walls cannot hold the plate (all parallel, all through one
    // point, too few, or so nearly so that their forces run away); empty
    // when they can. Set by the wall shares.
    QString mechanismus;
    double k_v1 = 0, k_v2 = 0;    // panel factors of the last diaphragm check

    // Plate, ribs and sheathing
    int nkl_rippen = 1;
    int holzart_rippen = 0;
    int holzguete_rippen = 5;
    int bpl_richtung[2] = {1, 1};
    int bpl_aktiv[2] = {0, 0};
    int bpl_typ[2] = {4, 4};
    int bpl_guete[2] = {1, 1};
    int bpl_nkl[2] = {1, 1};
    double Tafel_b = 10.0, Tafel_h = 6.0;
    double Tafel_b_eff = 0;   // effective height for loads in x [m]
    double Tafel_h_eff = 0;   // effective height for loads in y [m]
    double ar = 0.625;
    double RandRippe_b = 100, RandRippe_h = 200;
    double RandRippeKnicklaenge = 1.0;
    double GurtKnicklaenge = 1.0;
    double InnenRippe_b = 100, InnenRippe_h = 200;
    AUSRICHTUNG Ausrichtung_Rippen = AUSRICHTUNG_X;
    int Tafel_b_eff_auto = 0, Tafel_h_eff_auto = 0;
    int knick_gurt = 0, knick_randrippen = 0;
    double bpl_t[2] = {12.5, 12.5};
    double bpl_b[2] = {0.625, 0.625};
    double bpl_h[2] = {2.0, 2.0};
    double vm_av[2] = {50.0, 50.0};

    // Fasteners per side
    int vm_reihig[2] = {1, 1};
    int vm_Sondernagel_TFK_1[2] = {1, 1};
    int vm_Sondernagel_TFK_A[2] = {1, 1};
    int vm_Schraube_TFK_A[2] = {1, 1};
    int vm_reserve = 1;
    int vm_fichte_tanne_kiefer = 0;
    int vm_douglasie = 0;
    int vm_d_index[2] = {0, 0};
    int vm_l_index[2] = {0, 0};
    int vm_frei[2] = {0, 0};
    int vm_unterleg[2] = {0, 0};
    int vm_unterleg_auto[2] = {0, 0};
    int vm_unterleg_art[2] = {0, 0};
    int vm_verfahren[2] = {0, 0};
    int vm_fvrk_erhoehen[2] = {0, 0};
    int vm_reserve_a[2] = {0, 0};
    int vm_mindestdicke[2] = {0, 0};
    int vm_fasersaettigung[2] = {0, 0};
    int vm_option_b[2] = {0, 0};
    double vm_d[2] = {6.0, 6.0};
    double vm_d1[2] = {5.0, 5.0};
    double vm_dk[2] = {12.0, 12.0};
    double vm_l[2] = {60.0, 60.0};
    double vm_lef[2] = {50.0, 50.0};
    double vm_klammer_winkel[2] = {30.0, 30.0};
    double vm_d_unterleg[2] = {30.0, 30.0};
    double vm_fuk[2] = {400.0, 400.0};
    int vm_typ[2] = {1, 1};
    int vm_reserve_b[2] = {0, 0};
    int vm_vorgebohrt[2] = {0, 0};
    int vm_geharzt[2] = {0, 0};
    int vm_stahl[2] = {0, 0};

    // Partial factors of the last design. The steel factor starts at the
    // value the fastener rules need, so a run that never opened the fastener
    // dialog designs with it too.
    double gamma_M_bpl[2] = {0, 0};
    double gamma_M_rippen = 0;
    double gamma_M_stahl = 1.1;

    // Loads, options and print settings
    QVector<H_LAST> lasten;
    int datei_version = 0;
    int randverbund = 0;
    int last_verteilung = VERTEILUNG_EINFELD;
    int vm_plus20 = 0;
    int scheibe_kombiniert = 0;
    double druck_d[12] = {12.0, 15.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int druck_i[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double bb_g = 0, bb_q = 0;   // [kN/m²]
    int bb_aktiv = 0;
    int na12_durchbiegung = 0;
    int bb_kategorie = 0;
    int bb_g_auto = 0;
    int na9_freie_raender = 0;
    int lock_waende = 1, lock_lasten = 1;
    Erg_Verbindungsmittel erg_vm[2] = {};

    // Accessors (plain, no checks); length getters return member × factor.
    void set_Tafel_b(double v) { Tafel_b = v; }
    void set_Tafel_h(double v) { Tafel_h = v; }
    void set_Tafel_b_eff(double v) { Tafel_b_eff = v; }
    void set_Tafel_h_eff(double v) { Tafel_h_eff = v; }
    void set_RandRippe_b(double v) { RandRippe_b = v; }
    void set_RandRippe_h(double v) { RandRippe_h = v; }
    void set_InnenRippe_b(double v) { InnenRippe_b = v; }
    void set_InnenRippe_h(double v) { InnenRippe_h = v; }
    void set_RandRippeKnicklaenge(double v) { RandRippeKnicklaenge = v; }
    void set_GurtKnicklaenge(double v) { GurtKnicklaenge = v; }
    void set_ar(double v) { ar = v; }
    void set_Tafel_b_eff_auto(int v) { Tafel_b_eff_auto = v; }
    void set_Tafel_h_eff_auto(int v) { Tafel_h_eff_auto = v; }
    void set_knick_gurt(int v) { knick_gurt = v; }
    void set_knick_randrippen(int v) { knick_randrippen = v; }
    void set_Ausrichtung_Rippen(AUSRICHTUNG v) { Ausrichtung_Rippen = v; }
    void set_bpl_t(double v, int side) { bpl_t[side] = v; }
    void set_bpl_b(double v, int side) { bpl_b[side] = v; }
    void set_bpl_h(double v, int side) { bpl_h[side] = v; }
    void set_vm_av(double v, int side) { vm_av[side] = v; }
    double get_Tafel_b(double f) const { return Tafel_b * f; }
    double get_Tafel_h(double f) const { return Tafel_h * f; }
    double get_Tafel_b_eff(double f) const { return Tafel_b_eff * f; }
    double get_Tafel_h_eff(double f) const { return Tafel_h_eff * f; }
    double get_RandRippe_b(double f) const { return RandRippe_b * f; }
    double get_RandRippe_h(double f) const { return RandRippe_h * f; }
    double get_InnenRippe_b(double f) const { return InnenRippe_b * f; }
    double get_InnenRippe_h(double f) const { return InnenRippe_h * f; }
    double get_ar(double f) const { return ar * f; }
    double get_RandRippeKnicklaenge(double f) const { return RandRippeKnicklaenge * f; }
    double get_GurtKnicklaenge(double f) const { return GurtKnicklaenge * f; }
    double get_RandRippe_A() const { return RandRippe_b * RandRippe_h; }
    double get_InnenRippe_A() const { return InnenRippe_b * InnenRippe_h; }
    int get_Tafel_b_eff_auto() const { return Tafel_b_eff_auto; }
    int get_Tafel_h_eff_auto() const { return Tafel_h_eff_auto; }
    int get_knick_gurt() const { return knick_gurt; }
    int get_knick_randrippen() const { return knick_randrippen; }
    AUSRICHTUNG get_Ausrichtung_Rippen() const { return Ausrichtung_Rippen; }
    double get_bpl_t(int side) const { return bpl_t[side]; }
    double get_bpl_b(int side) const { return bpl_b[side]; }
    double get_bpl_h(int side) const { return bpl_h[side]; }
    double get_vm_av(int side) const { return vm_av[side]; }
    // w (1 - 6e/L) and w (1 + 6e/L) of load case i.
    double get_w_l(int i, double L) const;
    double get_w_r(int i, double L) const;
    // The span of a load in richtung (0 x, 1 y) between the plate's edges,
    // and the plate's depth across it [m].
    double spannweite(int richtung) const { return richtung == 0 ? Tafel_h : Tafel_b; }
    double scheibentiefe(int richtung) const { return richtung == 0 ? Tafel_b : Tafel_h; }
    // EN 1995-1-1 9.2.3.2(1) takes the simplified analysis for spans of 2 b
    // to 6 b, b the depth: true where a load case acts in richtung and its
    // span exceeds six times the depth (by more than 0.01 m). A hint, no
    // refusal; spans below 2 b have the annex's hint (NA.5).
    bool spannweite_ueber_6b(int richtung) const;
    // The texts of those hints for the results page, one per direction.
    QStringList anwendungsbereich_hinweise() const;
    // The line load that one plate edge takes from load case i [kN/m]: the
    // larger end of the trapezoid over the load's span, half of it where the
    // load acts on both edges.
    double rand_linienlast(int i) const;

    // Text maps of load-duration classes and directions.
    static QString kled2string(int kled, int flag);
    static int string2kled(const QString &s);
    static QString richtung2string(int richtung);
    static int string2richtung(const QString &s);

    // The wall of a line, or null when the index no longer names one.
    const Wand *feld_wand(const Schnitt_Feld &feld, int k) const;

    // Strips and wall shear forces: the wall shares, then the lines, the
    // load values, the wall forces and the strip forces of every load case.
    int cal_wandscheibenkraefte_III();
    // The same without the wall shares (they must be current).
    void cal_felder();
    void add_feld(Wand &wand);
    void add_feld(int index);
    int make_feldx(Schnitt_Feld &line, Schnitt_Feld &next);
    int make_feldy(Schnitt_Feld &line, Schnitt_Feld &next);
    double make_feld_last(Schnitt_Feld &line, double x, double L, double w_l, double w_r);
    // One strip of the single-span model, a simply supported beam under its
    // trapezoid; its line takes B_prev besides and shares it out to its walls.
    void cal_feld_einfeld_c(Schnitt_Feld *line, double B_prev);
    // Closing correction of the strip moments of one vector, over the span
    // its shear and moment were walked.
    void cal_feld_korrektur(QVector<Schnitt_Feld> &felder);

    // Sheathing fasteners.
    void init_Parameter(int kled);
    // The design request of one side as the calculation hands it over (the
    // partial factors as they stand).
    Parameter_Verbindungsmittel vm_parameter(int side, LASTEINWIRKUNGSDAUER_TAB_F1 kled) const;
    int cal_Verbindungsmittel_Rd(Erg_Verbindungsmittel *erg, LASTEINWIRKUNGSDAUER_TAB_F1 kled);

    // 1 when the chords (ribs along the load) carry the chord force of a
    // load case, 0 when the edge ribs do.
    bool gurte_tragen(const H_LAST &last) const { return (Ausrichtung_Rippen == AUSRICHTUNG_X) == (last.richtung == 0); }
    // Free plate edges (NA.9) and edges connected shear-stiff all round
    // describe different plates: both set is a contradiction of the input.
    bool plattenraender_widerspruch() const { return randverbund && na9_freie_raender; }
    // The conditions of free plate edges (NA.9) for this position: the
    // largest edge load of the load cases, the plate's aspect ratio, and the
    // thickness and board size across the ribs of every active side.
    QVector<NA9_BEDINGUNG> na9_bedingungen() const;
    // What free edges add to the largest utilisation: the edge-load bound,
    // and the ratio of every condition that is not kept (above 1).
    double na9_ausnutzung() const;
    // The board side ('b' or 'h') of sheathing side s that lies across the
    // ribs and bridges their spacing, whichever way boards and ribs run.
    char plattenmass_quer_zu_rippen(int s) const;
    // The conditions for doing without the deflection check (NA.12): the
    // plate's aspect ratio and the board sizes of every active side. They
    // only waive a serviceability check and never count as a utilisation.
    QVector<NA9_BEDINGUNG> na12_bedingungen() const;
    bool na12_eingehalten() const;
    // One condition with its values and its verdict, for the results page.
    QString na_bedingung_zeile(const NA9_BEDINGUNG &b) const;

    // Check families; each returns 0, or the error bits of a value it could
    // not form (cal_Scheibe: the first fastener error code of a load case).
    int cal_Gurte_Rippen();
    int cal_Scheibe();
    int cal_Beplankung_Biegung();
    // The bending check is asked for but cannot be made (it checks the upper
    // sheathing, on which the area loads rest, and the position has none):
    // why, in lines for the document and the results page; "" when it is
    // made or not asked for. A check not made counts as no utilisation.
    QString biegung_nicht_gefuehrt() const;
    // Every check asked for that the calculation did not make, one text each
    // (its first line names it, further lines say more): the bending check
    // without an upper side, the deflection check whose waiver (NA.12) does
    // not hold.
    QStringList nicht_gefuehrte_nachweise() const;
    // The summary of the last calculation with the largest utilisation (the
    // first on a tie), or null without one.
    const EINZEL_NACHWEIS *massgebender_nachweis() const;

    // Calculation and document (the document writers live with the report).
    // Print_Dokument writes the document of a calculation already made
    // (cal_nachweise), with its results or its errors: 1 when the document
    // took the old one's place, 0 when it cannot be written (druck_stand
    // says why; the user is told).
    int Print_Dokument(int nachweis_fehler, int err_vm);
    int Print_Eingabedaten(FILE *file);
    int Print_Ergebnisse(FILE *file);
    int Print_Error(FILE *file, int nachweis_fehler, int err_vm);

    // A position without an input file: both sheathing sides active and
    // stapled with the staple library's row 1, length 5, its dimensions taken
    // from the library so that the fastener button, the dialog and the
    // design all name the same staple.
    void vorgaben_neue_position();
    // The effective heights follow the plate (the boxes "wie Tafelhöhe" and
    // "wie Tafelbreite" ticked), which the constructor's 0 would not.
    void wirksame_hoehen_wie_tafel();

    // Take-over of the data handed over by the wall and load program.
    // MIVE_Unterschiede: the parts whose values differ from those handed
    // over (bit 0 plate, 1 walls, 2 loads), every value by what it means:
    // the walls as a set, in any order and drawn either way (number,
    // material, end points, thickness, stiffness), the load cases in their
    // order (direction, line load, eccentricity, load-duration class,
    // number, name); a list of another length differs. Whether a load acts
    // on both edges is not handed over and not compared. compare_MIVE_DATA:
    // the same, and the loads of a position from a file up to version 21
    // always differ. convert_MIVE_DATA takes the parts over. The attack
    // side of a load is the user's and not handed over, and a wrong guess
    // must never make the design lighter: a load case that comes back
    // clearly (in its direction, equal to one of the position in its values
    // and its name or its number, and nothing else can be either of them)
    // keeps that one's side exactly; any other acts from one side where a
    // load case of the position it may be (one left that shares its name,
    // its number or its values; one that came back as another where they
    // share a name or number that the caller gives to more than one load
    // case of the direction; with none of these, the one left at its
    // place) acts from one side, and on both edges otherwise.
    int MIVE_Unterschiede() const;
    int compare_MIVE_DATA() const;
    int convert_MIVE_DATA(int parts);
    // The take-over notes of the document, where the part designed is the
    // one handed over: the walls handed over that were left out, with why;
    // the loads left out or taken without eccentricity, and every load case
    // that the design lets act from one side, with the position's load case
    // its side comes from where a take-over of this run gave it and, where
    // that was a guess on the safe side, why.
    QStringList MIVE_Wandhinweise() const;
    QStringList MIVE_Lasthinweise() const;
    // What a take-over of the loads does, for the import question: the
    // load cases that stay, change, come new and drop (the table empty
    // where none is handed over), the rule of the attack side, and the
    // notes the document would print, those on each load case that acts
    // from one side among them.
    QString MIVE_Lastangriff() const;
    // How many of the walls handed over by MIVE a take-over of the walls
    // keeps (those left out not counted).
    static int MIVE_Wandanzahl_Bleibend();
    // The wall records handed over that a take-over of the walls leaves
    // out, in the file's line order: those the reader left out (no
    // thickness or no stiffness) and those without length.
    static QList<MIVE_AUSGELASSEN> MIVE_Ausgelassen();
    // The numbers of the walls of position that a take-over of the walls
    // changes (MIVE hands over a wall of that number with other values) and
    // drops (it hands over none of that number, or fewer than the position
    // has); and, of the walls it keeps, those it adds: new ones (neu, when
    // given: a number the position has not) and further ones (weitere,
    // when given: a number MIVE hands over more often than the position
    // has it, one entry per wall added). A wall handed over as it stands
    // is in none of the lists. So the walls kept are those unchanged,
    // changed, new and further; the position's those unchanged, changed
    // and dropped.
    static void MIVE_Wandfolgen(const QVector<Wand> &position, QVector<int> *geaendert, QVector<int> *entfallen,
                                QVector<int> *neu = nullptr, QVector<int> *weitere = nullptr);
    // The first value handed over by MIVE that lies beyond the range the
    // position input file gives its field, as the take-over of every part
    // would form it (the plate, the walls kept, every load's class and
    // number and the line loads and eccentricities of its load cases, and
    // their counts): what it is and its range, such as "Tafel (Tafelbreite
    // [m]): 1000 liegt nicht zwischen 0.2 und 594."; empty when every value
    // lies within, so that what is taken over and saved reads again.
    static QString MIVE_Bereichsfehler();

    // Error bits 5 to 9 found by the check families of the running calculation.
    int rechen_fehler = 0;

    // The texts of the walls of the last calculation that have no length or
    // lie beyond the plate (error bit 10), one per wall and reason, each
    // naming the wall.
    QStringList wand_fehler;
    // Whether a point lies on the plate, within the tolerance by which a
    // wall end may stand beyond its edge.
    bool auf_platte(double x, double y) const;
    // Whether a wall is refused for its length: none from its end points, or
    // a negative stored length that takes it off the plate.
    bool wand_laenge_unzulaessig(const Wand &w) const;
    // Why the last read_data could not read the input file (empty when it
    // could): the file's name and the reason, such as the line whose field
    // holds no finite number, or a version newer than this program writes.
    QString lese_fehler;
    // The same check of the input file without reading it into a model:
    // the message, or empty when the file is readable or not there.
    static QString Eingabe_Lesefehler();
    // The same for the national-annex set that the position names in its
    // annex choice file: why it cannot be used as itself (the file cannot
    // be read, the set is not among the sets, its file cannot be read
    // whole), naming the set and the reason; empty when it can, or when the
    // position names none.
    static QString Annex_Lesefehler();

    // The position's own choice of a set was refused (its annex choice file
    // names no set that can be read, or a user set that cannot be loaded,
    // or the user picked such a set) and no set has been chosen since: the
    // file or the set with its file, the reason and that nothing is
    // designed until a set is chosen; empty while a set counts as chosen.
    static QString Annex_Wahlfehler();
    // Tells the user that, in a box "Warnung"; nothing while a set counts
    // as chosen.
    static void Annex_Wahlfehler_Melden();
    // The reader of the annex choice file (within a run its reading kept by
    // EingabeLauf): 1 when there is none; 0 with the name of the set it
    // names in name (100 bytes); -1 when it names no set that can be read,
    // with the reason in code page 850 in *grund. Besides the entry itself
    // (NAD_ID_Lesen) the line "0" that the writer puts behind it has to
    // follow: without it the file was cut right behind the name.
    static int Annex_Datei_Lesen(char *name, std::string *grund);
    // The position's choice of a set made active, as read_data does it: the
    // set the file names (Waehle_Activ_NADName), or, when it names none
    // that can be read, no set at all (Set_ActivNadWahlfehler, also told on
    // standard error); nothing without a file.
    static void Annex_Aktivieren();
    // The annex choice file of the active set written, as write_data does
    // it, while a set counts as chosen: 0 written, or nothing to write (no
    // file name, or the choice was refused and the file stays as it was); 1
    // when it cannot be written (errno says why).
    static int Annex_Schreiben();

    // Warnings of the last convert_MIVE_DATA: load cases left out or taken
    // without eccentricity because their values had none, and those that
    // act from one side, with where their side comes from (also on stderr).
    QStringList uebernahme_hinweise;

    // What the last write_data could not write, for the caller's message:
    // SCHREIB_OK, SCHREIB_EINGABE (the input file and its document stay as
    // they were), SCHREIB_NAD (the input file was replaced, the annex
    // choice file not) or SCHREIB_ZIEL (a file of the save, schreib_datei,
    // was refused before any was written: nothing changed); schreib_errno
    // holds the system's reason.
    int schreib_fehler = 0;
    int schreib_errno = 0;
    QString schreib_datei;
    // Every file that a save of the position writes (the input file, the
    // annex choice file when it is written, and einstellungen, the window's
    // settings file, when not null) looked at before any is written
    // (IFILE_ZielPruefen): true when all may be written; else false with
    // schreib_fehler SCHREIB_ZIEL, the file and the reason.
    bool speicherziele_pruefen(const char *einstellungen);
    // Why the input file was not written when the reason is no system error
    // but the model itself, which the reader would refuse at the next start
    // (too many walls, a value beyond its field's range), without a closing
    // full stop; empty otherwise.
    QString schreib_grund;

public slots:
    // 0 saved; 1 when the input file or the annex choice could not be
    // written (schreib_fehler says which; a failed input file stays as it
    // was, and so does its document). An out-of-date document is removed
    // only as the name's own regular file (a link there stays, and so does
    // what it points to: dokument_veraltet). While the position's choice of
    // a set was refused and none is chosen (Annex_Wahlfehler), the annex
    // choice file is not written: it stays as it was.
    int write_data();
    // 0 read; 1 no input file (a new position); -1 the file cannot be read
    // whole (lese_fehler says why, and the model is left as it was). An
    // annex choice file that names no set that can be read activates none
    // (Annex_Wahlfehler); one that names a set activates it.
    int read_data();
    int cal_nachweise(int *err_vm);
    int cal_nachweise();
    void Start_OliView();
    void Print_OliView();
    void Print_EingabedatenAbbruch();
    void Print_Programmende();
    void Start_OliPrint();
    void Print_OliPrint();
    // The wall shares of a load-distribution model: 0 done, 2 nothing
    // holds the plate in y, 1 nothing in x, 3 the walls cannot hold it
    // (mechanismus says why). The model verteilung gives the shares and the
    // centre; the model's own last_verteilung says whether the geometric
    // eccentricity counts (not in VERTEILUNG_LAENGEN). Without argument
    // VERTEILUNG_LAENGEN_EXZ.
    int cal_para_waende(int verteilung);
    int cal_para_waende();
    void NAD_Select();
};

// Results of write_data in schreib_fehler.
enum { SCHREIB_OK = 0, SCHREIB_EINGABE = 1, SCHREIB_NAD = 2, SCHREIB_ZIEL = 3 };

extern TARV31_DATA QDATA;

// Points the checks' annex pointers (timber, steel, aluminium) at the blocks
// of the active set. All three at once: a position designs with the partial
// factors of its own set whether or not the annex dialog was opened.
void NAD_Zeiger_Setzen();

// The error texts of a calculation: a line feed, then one line per set bit.
QString get_error_messages(int nachweis_fehler, int err_vm);
// The text of one error bit 0..3 or 5..11 (empty for any other bit); bits 5
// and 10 give the general text, the model's own reasons stand in
// nachweis_fehler_zeilen.
QString nachweis_fehler_text(int bit);
// The lines of error bit 10 for a model: one per impossible wall, or the
// general text when the model names none.
QStringList wand_fehler_texte(const TARV31_DATA &m);
// The lines of any error bit from 5 on for a model: those of the walls that
// cannot exist, the reason why the walls cannot hold the plate, or the
// bit's text.
QStringList nachweis_fehler_zeilen(const TARV31_DATA &m, int bit);
// A fastener error text of code page 850 made readable (German letters, the
// implies sign as '>', the diameter sign as 'Ø') and wrapped at blanks into
// lines below 500 characters, each ending with a line feed.
QString vm_fehler_zeilen(const char *text);

// Sort keys of the lines of walls: start x (y) of their first wall.
bool caseInsensitiveLessThanX(const Schnitt_Feld &a, const Schnitt_Feld &b);
bool caseInsensitiveLessThanY(const Schnitt_Feld &a, const Schnitt_Feld &b);

// The calculation document's texts and sections beside the model's own writers.
#include "model/tarv31_druck.h"

#endif
