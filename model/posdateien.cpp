// The position of the run: project name, file names, folders, title and start
// mode, with the builders that start-up calls once.
#include "model/posdateien.h"

#include <cstdio>

char PROJECT[20];
char INPUTFILENAME[260];
char OLIFILENAME[288];
char INIFILENAME[288];
char NADFILENAME[288];
char PLOT1FILENAMEO[288];
char PLOT1FILENAMEU[288];
char MIVE_FILENAME[33];
char fname[100];
QString tarv31execpath;
QString tarv31datapath;
PROGRAMM_MODUS ProgramModus;

// One name "%s_%02d" + suffix; 1 when it had to be cut to fit.
static int name_bilden(char *ziel, size_t groesse, int pos_nr, const char *suffix)
{
    const int n = snprintf(ziel, groesse, "%s_%02d%s", PROJECT, pos_nr, suffix);
    return n < 0 || (size_t)n >= groesse ? 1 : 0;
}

int PosDateien_Namen(const char *projekt, int pos_nr)
{
    const int n = snprintf(PROJECT, sizeof PROJECT, "%s", projekt ? projekt : "");
    int gekuerzt = n < 0 || (size_t)n >= sizeof PROJECT ? 1 : 0;
    gekuerzt |= name_bilden(INPUTFILENAME, sizeof INPUTFILENAME, pos_nr, ".inp");
    gekuerzt |= name_bilden(OLIFILENAME, sizeof OLIFILENAME, pos_nr, ".oli");
    gekuerzt |= name_bilden(INIFILENAME, sizeof INIFILENAME, pos_nr, ".ini");
    gekuerzt |= name_bilden(NADFILENAME, sizeof NADFILENAME, pos_nr, ".nad");
    gekuerzt |= name_bilden(PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, pos_nr, "o.bmp");
    gekuerzt |= name_bilden(PLOT1FILENAMEU, sizeof PLOT1FILENAMEU, pos_nr, "u.bmp");
    gekuerzt |= name_bilden(MIVE_FILENAME, sizeof MIVE_FILENAME, pos_nr, ".x");
    return gekuerzt;
}

void PosDateien_Startmodus(int pos_nr)
{
    ProgramModus.modus = MODUS_INTERAKTIV;
    ProgramModus.pos_nr = pos_nr;
}

void PosDateien_Programmpfade(const char *exec)
{
    // The folders of the Windows installation end in "\7k-trv31\"; here the
    // separator is the file system's.
    const QString basis = QString::fromLocal8Bit(exec ? exec : "");
    tarv31execpath = basis + QStringLiteral("/7k-trv31/");
    tarv31datapath = basis + QStringLiteral("/7k-trv31/data/");
}
