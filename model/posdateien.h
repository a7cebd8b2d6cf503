// The position of the run: project name, the names of the position's files,
// the program's folders, the position title and the start mode, set once by
// start-up and read by the model, the document and the window for the rest
// of the run.
#ifndef MODEL_POSDATEIEN_H
#define MODEL_POSDATEIEN_H

#include <QString>

// Start modes.
enum {
    MODUS_BATCH = 0,         // document and answer written without a window
    MODUS_MIVE = 1,          // called by the wall and load program
    MODUS_INTERAKTIV = 2     // the default
};

// The start record.
struct PROGRAMM_MODUS {
    int modus = MODUS_INTERAKTIV;
    int pos_nr = 0;            // position number from the command line
    char caller_name[20] = {}; // caller's name from "#CALL", at most 19 characters
};

extern char PROJECT[20];           // project name, at most 19 characters
extern char INPUTFILENAME[260];    // "%s_%02d.inp" position input file
extern char OLIFILENAME[288];      // "%s_%02d.oli" calculation document
extern char INIFILENAME[288];      // "%s_%02d.ini" position settings
extern char NADFILENAME[288];      // "%s_%02d.nad" national-annex id
extern char PLOT1FILENAMEO[288];   // "%s_%02do.bmp" picture of the upper sheathing
extern char PLOT1FILENAMEU[288];   // "%s_%02du.bmp" picture of the lower sheathing
extern char MIVE_FILENAME[33];     // "%s_%02d.x" exchange file
extern char fname[100];            // position title
extern QString tarv31execpath;     // EXEC + "/7k-trv31/"
extern QString tarv31datapath;     // EXEC + "/7k-trv31/data/": fastener pictures
extern PROGRAMM_MODUS ProgramModus;

// PROJECT from the project name (cut to 19 characters) and the seven file
// names from PROJECT and the position number, each bounded by its buffer:
// 0 when every name fits, 1 when the project name or a file name had to be
// cut. A cut name may be another project's or position's: start-up refuses
// the run then, before any file is opened.
int PosDateien_Namen(const char *projekt, int pos_nr);
// The start record before the exchange file is read: interactive mode and
// the position number; the caller's name stays as it is.
void PosDateien_Startmodus(int pos_nr);
// The program's folders below the value of EXEC (null counts as empty).
void PosDateien_Programmpfade(const char *exec);

#endif
