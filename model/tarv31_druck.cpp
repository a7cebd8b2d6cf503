// The document actions of the model: calculate and write the whole
// calculation document, write it with the input data alone, and hand it to
// the viewer or the printer of the window library.
#include "model/tarv31_data.h"

#include <cerrno>
#include <unistd.h>

#include "base/ifile.h"
#include "model/posdateien.h"
#include "oli/oliueber.h"
#include "oli/olitxt.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

DRUCK_STAND druck_stand;

// The document cannot be written: the user is told (a batch run reports it
// on standard error, see the window library's message box), and the reason
// is kept for the caller's answer.
static void druckliste_warnung()
{
    druck_stand.dokument = errno ? errno : EIO;
    Init_Message();
    Set_Message_Title("ABBRUCH");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("Die Druckliste kann nicht erzeugt werden!");
    Draw_Message();
}

// The document is written as a new file beside the old one, which it
// replaces only when complete: a full disk or a killed run leaves the old
// document whole. Null when the new file cannot be made.
static FILE *dokument_oeffnen(IFILE_NEU *neu)
{
    if (!OLIFILENAME[0] || IFILE_NeuBeginnen(neu, OLIFILENAME) != 0)
        return nullptr;
    return neu->file;
}

// 1 when the new document took the old one's place.
static int dokument_fertig(IFILE_NEU *neu)
{
    return IFILE_NeuBeenden(neu, 1) == 0;
}

// Writes the document of the calculation that ended with nachweis_fehler
// and err_vm: its results or its errors; 1 when it took the old one's place.
static int dokument_schreiben(TARV31_DATA &m, int nachweis_fehler, int err_vm)
{
    druck_stand = DRUCK_STAND();
    errno = 0;
    IFILE_NEU neu;
    FILE *file = dokument_oeffnen(&neu);
    if (!file) {
        druckliste_warnung();
        return 0;
    }
    m.Print_Eingabedaten(file);
    if (nachweis_fehler != 0 || err_vm != 0)
        m.Print_Error(file, nachweis_fehler, err_vm);
    else
        m.Print_Ergebnisse(file);
    OliUeberschriftEnde(file);
    if (!dokument_fertig(&neu)) {
        druckliste_warnung();
        return 0;
    }
    m.dokument_aktuell = 1;
    m.dokument_veraltet = 0;
    return 1;
}

// Calculates the model and writes the document with its results or errors;
// the calculation's error set, *geschrieben 1 when the document was written.
static int rechnen_und_schreiben(TARV31_DATA &m, int *err_vm, int *geschrieben)
{
    *err_vm = 0;
    const int nachweis_fehler = m.cal_nachweise(err_vm);
    *geschrieben = dokument_schreiben(m, nachweis_fehler, *err_vm);
    return nachweis_fehler;
}

static int dokument_vorhanden()
{
    return OLIFILENAME[0] && access(OLIFILENAME, F_OK) == 0;
}

int TARV31_DATA::Print_Dokument(int nachweis_fehler, int err_vm)
{
    return dokument_schreiben(*this, nachweis_fehler, err_vm);
}

void TARV31_DATA::Print_Programmende()
{
    int vm = 0, geschrieben = 0;
    rechnen_und_schreiben(*this, &vm, &geschrieben);
}

// Writes the document and hands it to the viewer or printer when it is there.
static void dokument_uebergeben(TARV31_DATA &m, int (*uebergabe)(const char *, const char *))
{
    int vm = 0, geschrieben = 0;
    rechnen_und_schreiben(m, &vm, &geschrieben);
    if (!geschrieben)
        return;
    if (dokument_vorhanden())
        uebergabe(PROJECT, OLIFILENAME);
    else
        druckliste_warnung();
}

void TARV31_DATA::Print_OliView()
{
    dokument_uebergeben(*this, Quick_OLI_View);
}

void TARV31_DATA::Print_OliPrint()
{
    dokument_uebergeben(*this, Quick_OLI_Print);
}

void TARV31_DATA::Print_EingabedatenAbbruch()
{
    druck_stand = DRUCK_STAND();
    errno = 0;
    IFILE_NEU neu;
    FILE *file = dokument_oeffnen(&neu);
    if (!file) {
        druckliste_warnung();
        return;
    }
    Print_Eingabedaten(file);
    OliTxtZeile(file, "╬bKeine aktuellen Nachweisergebnisse vorhanden!");
    OliUeberschriftEnde(file);
    if (!dokument_fertig(&neu)) {
        druckliste_warnung();
        return;
    }
    dokument_aktuell = 1;
    dokument_veraltet = 0;
}

void TARV31_DATA::Start_OliView()
{
    Quick_OLI_View(PROJECT, OLIFILENAME);
}

void TARV31_DATA::Start_OliPrint()
{
    Quick_OLI_Print(PROJECT, OLIFILENAME);
}
