/* Writes the two built-in national-annex set files: Standard.NAD with the
   recommended values of the Eurocodes (the block defaults) and Deutschland.NAD
   with the values of the German national annexes.
   usage: nadgen <output folder> */
#include <stdio.h>
#include <string.h>

#include "annex/nad_files.h"
#include "annex/nad_set.h"
#include "platform/kvxstdio.h"

namespace {

// Every block stored in a set file with its defaults (the wind and snow
// tables are not part of a set file).
void defaults(NAD_SET *set, int symbol, int nation, const char *name)
{
    memset(set, 0, sizeof *set);
    set->nad_symbol = symbol;
    set->user_flag = 0;
    set->nad_nation = nation;
    snprintf(set->name, sizeof set->name, "%s", name);
    Set_Default_NAD_File_Blocks(set);
}

// DIN EN 1990/NA:2010-12 for buildings.
void german_ec0(EC0_PARAMS *b)
{
    // Tabelle NA.A.1.2(B), STR/GEO-2: permanent actions 1.35 / 1.0, variable
    // actions 1.5 / 0; accidental situations (NA.A.1.3.1) 1.0 for both.
    b->gamma_F_Hochbau[EC0_STAENDIG][0][0] = 1.35;
    b->gamma_F_Hochbau[EC0_STAENDIG][0][1] = 1.0;
    b->gamma_F_Hochbau[EC0_STAENDIG][1][0] = 1.5;
    b->gamma_F_Hochbau[EC0_STAENDIG][1][1] = 0.0;
    b->gamma_F_Hochbau[EC0_AUSSERGEW][0][0] = 1.0;
    b->gamma_F_Hochbau[EC0_AUSSERGEW][0][1] = 1.0;
    b->gamma_F_Hochbau[EC0_AUSSERGEW][1][0] = 1.0;
    // Tabelle NA.A.1.1: psi0, psi1, psi2 of the imposed loads, snow, wind,
    // temperature, settlements and other actions.
    static const double psi[12][3] = {
        {0.7, 0.5, 0.3}, // categories A, B: residential, offices
        {0.7, 0.7, 0.6}, // C, D: assembly, shopping
        {1.0, 0.9, 0.8}, // E: storage
        {0.7, 0.7, 0.6}, // F: vehicles up to 30 kN
        {0.7, 0.5, 0.3}, // G: vehicles up to 160 kN
        {0.0, 0.0, 0.0}, // H: roofs
        {0.5, 0.2, 0.0}, // snow and ice, sites up to NN +1000 m
        {0.7, 0.5, 0.2}, // snow and ice, sites above NN +1000 m
        {0.6, 0.2, 0.0}, // wind
        {0.6, 0.5, 0.0}, // temperature (not fire)
        {1.0, 1.0, 1.0}, // settlements
        {0.8, 0.7, 0.5}, // other actions
    };
    for (int r = 0; r < 12; r++)
        for (int k = 0; k < 3; k++)
            b->psi_Hochbau[r][k] = psi[r][k];
}

// DIN EN 1995-1-1/NA:2013-08 (with DIN EN 1995-1-2/NA:2010-12 for fire).
void german_ec5(EC5_PARAMS *b)
{
    // NDP zu 2.4.1(1)P, Tabelle NA.2: timber and wood-based panels 1.3 (also
    // LVL, plywood and OSB, for which EN 1995-1-1 recommends 1.2);
    // connections 1.3; steel parts in tension or shear 1.3; punched metal
    // plates (plate capacity) 1.25; accidental situations 1.0.
    b->gamma_M_Vollholz = 1.3;
    b->gamma_M_Brettschichtholz = 1.3;
    b->gamma_M_Brettsperrholz = 1.3;
    b->gamma_M_LVL_Sperrholz_OSB = 1.3;
    b->gamma_M_Spanplatten = 1.3;
    b->gamma_M_Faser_hart = 1.3;
    b->gamma_M_Faser_mittelhart = 1.3;
    b->gamma_M_MDF = 1.3;
    b->gamma_M_Faser_weich = 1.3;
    b->gamma_M_Gipskarton = 1.3;
    b->gamma_M_Verbindungen = 1.3;
    b->gamma_M_Stahl = 1.3;
    b->gamma_M_Nagelplatten = 1.25;
    b->gamma_M_ausserg = 1.0;
    // DIN EN 1995-1-2/NA, NDP zu 2.3(1)P: gamma_M,fi = 1.0.
    b->gamma_M_Brand = 1.0;

    // NDP zu 2.3.1.2(2)P, Tabelle NA.1: actions assigned to load-duration
    // classes by the table; footnote (b): for the class "kurz/sehr kurz"
    // (wind) k_mod is the mean of the short-term and the instantaneous value.
    b->na_tab_1 = 1;
    b->na_tab_1_b = 1;
    // NCI zu 3.1.3, Tabelle NA.4: modification factors of the products named there.
    b->na_tab_4 = 1;
    // Zu 6.3.3(7): lateral-torsional buckling check of the annex.
    b->na_kippen = 1;
    // Zu 8.2.4(1): the annex's simplified method for dowel-type fasteners.
    b->na_vm_vereinfacht = 1;
    // Zu 8.3.1.2(2)P, NA.11: penetration depths above 4 d in nailed
    // timber-to-timber joints.
    b->na_11 = 1;
    // NCI zu 8.3.2, Tabelle NA.15: f_ax,k and f_head,k of profiled nails.
    b->na_tab_15 = 1;
    // NCI zu 8.5.3(2): threaded rods.
    b->na_gewindestangen = 1;

    // k_mod and k_def stay the block defaults: Tabelle 3.1 and 3.2 of
    // EN 1995-1-1, which the annex takes over unchanged. So do the deflection
    // limits, which equal NDP zu 7.2(2): w_inst l/300, w_fin l/200,
    // w_net,fin l/300; cantilevers l/150, l/100, l/150.
    // DIN EN 1995-1-1/NA/A1, NA.A1: w_net,fin from the quasi-permanent
    // combination.
    b->w_net_fin_modus = 2;

    // NDP zu 6.1.7(2): k_cr = 2.0/f_v,k for softwood, 0.67 for hardwood,
    // 2.5/f_v,k for glulam, 1.0 otherwise.
    b->k_cr_modus = 2;
    // NDP zu 6.1.8(1): k_shape = 1 + 0.05 h/b, at most 1.3.
    b->k_shape_faktor = 0.05;
    b->k_shape_max = 1.3;
    // NCI zu 6.3.3(2): for glulam the product E_0,05 G_0,05 may be raised by
    // the factor 1.4.
    b->kipp_faktor = 1.4;

    // The national switches that the block reader sets for a German set of
    // an older text: NA.20 and NA.21 (9.2.4.2, wall diaphragms), NA.8.1.6
    // (tension connections), NA.7 (8.6, holes in steel parts + 1 mm).
    b->na_20 = 1;
    b->na_21 = 1;
    b->na_8_1_6 = 1;
    b->na_7 = 1;
}

void national_flags(NAD_SET *set)
{
    Set_NationFlag_EC2(&set->EC2, set->nad_nation);
    Set_NationFlag_EC3(&set->EC3, set->nad_nation);
    Set_NationFlag_EC5(&set->EC5, set->nad_nation);
    Set_NationFlag_EC6(&set->EC6, set->nad_nation);
    Set_NationFlag_EC9(&set->EC9, set->nad_nation);
}

int write_set(const char *folder, const char *file_name, NAD_SET *set)
{
    char path[1200];
    snprintf(path, sizeof path, "%s/%s.NAD", folder, file_name);
    FILE *file = kvx_fopen(path, "w");
    if (!file) {
        fprintf(stderr, "nadgen: cannot write %s\n", path);
        return 0;
    }
    Write_NAD(file, set);
    int ok = !ferror(file);
    ok = fclose(file) == 0 && ok;
    if (!ok)
        fprintf(stderr, "nadgen: writing %s failed\n", path);
    return ok;
}

NAD_SET standard_set, german_set;

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: nadgen <output folder>\n");
        return 2;
    }
    kvx_set_c_numeric();

    // The recommended values: flag picture 19 (the Eurocode flag), nation flag 0.
    defaults(&standard_set, 19, 0, NAD_NAME_STANDARD);
    national_flags(&standard_set);

    // The German annexes: flag picture 18, nation flag 1.
    defaults(&german_set, 18, 1, NAD_NAME_DEUTSCHLAND);
    german_ec0(&german_set.EC0);
    // The concrete block: the recommended values with the German fill-ins.
    Set_National_NAD_EC2_Params(&german_set.EC2);
    Set_GermanDefault_NAD_EC3_Params(&german_set.EC3);
    german_ec5(&german_set.EC5);
    Set_GermanDefault_NAD_EC6_Params(&german_set.EC6);
    Set_GermanDefault_NAD_EC9_Params(&german_set.EC9);
    national_flags(&german_set);

    int ok = write_set(argv[1], NAD_FILE_STANDARD, &standard_set);
    ok = write_set(argv[1], NAD_FILE_DEUTSCHLAND, &german_set) && ok;
    return ok ? 0 : 1;
}
