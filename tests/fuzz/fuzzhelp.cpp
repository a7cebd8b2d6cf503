// Shared helpers of the fuzz targets: scratch folder, inputs as files, and the
// finite-number checks of the blocks and tables that the readers fill.
#include "fuzzhelp.h"

#include "base/spool.h"
#include "platform/kvxstdio.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace fuzz {

namespace {

// The error_code overload keeps a failed removal at exit from throwing. remove_all takes the whole
// folder, including any subfolders that put() made.
void removeScratch()
{
    std::error_code ec;
    std::filesystem::remove_all(scratch(), ec);
}

} // namespace

const std::string &scratch()
{
    // The static lambda runs on the first call only. It uses /dev/shm if writable, else a
    // non-empty TMPDIR, else /tmp.
    static std::string dir = [] {
        // Every input is written as a file: in memory (/dev/shm) that is
        // several times faster than on a journalled disk.
        const char *tmp = std::getenv("TMPDIR");
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp && *tmp ? tmp : "/tmp";
        std::string templ = base + "/wqls-fuzz-XXXXXX";
        // mkdtemp fills in the XXXXXX in place and creates the folder. Without a folder no target
        // can place its files, so failure aborts.
        if (!mkdtemp(&templ[0])) {
            std::perror("mkdtemp");
            std::abort();
        }
        return templ;
    }();
    // Registered once the name exists, so it runs before the name is gone.
    static const int removed = std::atexit(removeScratch);
    (void)removed;
    return dir;
}

// Names may hold subfolders, as "dram/NADs-EC2.DEF" does, so the parent folders are made first.
std::string put(const std::string &name, const uint8_t *data, size_t size)
{
    std::string path = scratch() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE *f = std::fopen(path.c_str(), "wb");
    // An empty input skips fwrite and leaves an empty file. A short write or a failed close
    // aborts, so no reader ever gets a truncated file as if it were the input.
    if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

FILE *open(const std::string &name, const uint8_t *data, size_t size)
{
    // A null result from kvx_fopen is passed on, and callers return early on it.
    return kvx_fopen(put(name, data, size).c_str(), "r");
}

// The reported index is relative to v, so callers that pass several arrays under one label get
// indices that restart with each call. The first non-finite value aborts.
void finite(const char *what, const double *v, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        if (!std::isfinite(v[i])) {
            std::fprintf(stderr, "%s: value %zu is not finite (%g)\n", what, i, v[i]);
            std::abort();
        }
    }
}

void finite(const EC0_PARAMS &b)
{
    // 383 factors follow the layout number without gaps.
    finite("EC0", &b.gamma_F_Hochbau[0][0][0], (sizeof b - offsetof(EC0_PARAMS, gamma_F_Hochbau)) / sizeof(double));
}

// The +1 counts the last member too: for offsets 80 bytes apart, 80 / 8 + 1 = 11 doubles.
void finite(const EC2_PARAMS &b)
{
    // The doubles from c_min_dur up to P_inf_nachtr stand together; two
    // stored-only doubles come behind the mode flags.
    size_t n = (offsetof(EC2_PARAMS, P_inf_nachtr) - offsetof(EC2_PARAMS, c_min_dur)) / sizeof(double) + 1;
    finite("EC2", b.c_min_dur, n);
    finite("EC2 zusatz_nu_1l", &b.zusatz_nu_1l, 1);
    finite("EC2 zusatz_cot_theta", &b.zusatz_cot_theta, 1);
}

void finite(const EC3_PARAMS &b)
{
    const EC3_1_PARAMS &m = b.EC3_1_PARAMS;
    const double eins[] = {m.gamma_M0, m.gamma_M1, m.gamma_M2, m.gamma_M0_ausserg, m.gamma_M1_ausserg,
                           m.gamma_M2_ausserg, m.gamma_M_fi, m.lambda_LT_0, m.beta_LT, m.f_LT, m.k_c};
    finite("EC3-1", eins, sizeof eins / sizeof eins[0]);
    const EC3_8_PARAMS &j = b.EC3_8_PARAMS;
    const double acht[] = {j.gamma_M3, j.gamma_M4, j.gamma_M5, j.gamma_M6_ser, j.gamma_M7, j.gamma_M3_ser, j.eta,
                           j.gamma_Mf[0][0], j.gamma_Mf[0][1], j.gamma_Mf[1][0], j.gamma_Mf[1][1], j.gamma_M_ser};
    finite("EC3-8", acht, sizeof acht / sizeof acht[0]);
}

void finite(const EC5_PARAMS &b)
{
    const double werte[] = {b.gamma_M_LVL_Sperrholz_OSB, b.gamma_M_Spanplatten, b.gamma_M_Faser_hart,
                            b.gamma_M_Faser_mittelhart, b.gamma_M_MDF, b.gamma_M_Faser_weich,
                            b.gamma_M_Verbindungen, b.gamma_M_Nagelplatten, b.gamma_M_Stahl,
                            b.gamma_M_Gipskarton, b.gamma_M_Vollholz, b.gamma_M_Brettschichtholz,
                            b.gamma_M_ausserg, b.gamma_M_Brand, b.k_cr_Vollholz_BSH, b.k_cr_andere,
                            b.k_shape_faktor, b.k_shape_max, b.kipp_faktor, b.gamma_M_Brettsperrholz};
    finite("EC5", werte, sizeof werte / sizeof werte[0]);
    finite("EC5 k_mod", &b.k_mod[0][0], 15);
    finite("EC5 k_def", b.k_def, 3);
    finite("EC5 w_grenz", &b.w_grenz[0][0], 6);
}

void finite(const EC6_PARAMS &b)
{
    const double werte[] = {b.gamma_M_staendig, b.gamma_M_ausserg, b.gamma_M_Erdbeben, b.gamma_M_GZG};
    finite("EC6", werte, 4);
}

void finite(const EC9_PARAMS &b)
{
    // The range is counted the same way, from gamma_M0 through C_Gl_6_15 inclusive.
    finite("EC9", &b.gamma_M0, (offsetof(EC9_PARAMS, C_Gl_6_15) - offsetof(EC9_PARAMS, gamma_M0)) / sizeof(double) + 1);
}

// Tables that are null or have no values are skipped. The count is multiplied in size_t: 3 rows by
// 4 columns gives 12 values.
void finite(const EC1_TABS &b)
{
    for (const EC1_TAB *t : b.tabs)
        if (t && t->werte)
            finite("EC1 table", t->werte, size_t(t->zeilen) * size_t(t->spalten));
}

// Only the six parameter blocks are checked here. The EC1 tables have their own overload and are
// not reached from this one.
void finite(const NAD_SET &s)
{
    finite(s.EC0);
    finite(s.EC2);
    finite(s.EC3);
    finite(s.EC5);
    finite(s.EC6);
    finite(s.EC9);
}

void finite(const char *what, const VERBINDUNGSMITTEL_LIB &lib)
{
    // Per row, the check covers nine scalars and then the VMLIB_MAX_L entries of l and l_ef, all
    // under the file name as label.
    for (const VERBINDUNGSMITTEL_LIB_ZEILE &z : lib.zeilen) {
        const double werte[] = {z.d, z.d1, z.dk, z.ds, z.fak_lef, z.k, z.xLE100, z.xLE200, z.xGT200};
        finite(what, werte, sizeof werte / sizeof werte[0]);
        finite(what, z.l, VMLIB_MAX_L);
        finite(what, z.l_ef, VMLIB_MAX_L);
    }
}

void finite(const char *what, const SCHEIBENDUEBEL_LIB &lib)
{
    // Every double from dc through F inclusive is checked in each row.
    for (const SCHEIBENDUEBEL_LIB_ZEILE &z : lib.zeilen)
        finite(what, &z.dc, (offsetof(SCHEIBENDUEBEL_LIB_ZEILE, F) - offsetof(SCHEIBENDUEBEL_LIB_ZEILE, dc)) / sizeof(double) + 1);
}

} // namespace fuzz

// The C numeric locale makes the decimal point the same for every reader and writer. Calling
// scratch() here creates the folder and registers its removal before the first input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::setlocale(LC_NUMERIC, "C");
    IODUMP = 0;
    fuzz::scratch();
    return 0;
}
