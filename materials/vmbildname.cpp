/* File names of the fastener pictures by fastener type code. */
#include "materials/vmbild.h"

const char *Give_Verbindungsmittel_Bild(int typ)
{
    // The range tests run before the switch; codes that match none of them and no case, such as 1,
    // 43 and 44, get null.
    if (typ == 0)
        return "Nagel.bmp";
    if (typ >= 2 && typ <= 10)
        return "Schraube.bmp";
    // Same set of codes as is_Sondernagel.
    if ((typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42) || typ == 45 || typ == 46)
        return "SonderNagel.bmp";
    switch (typ) {
    case 11: return "SPAX_Teil_Senk.bmp";
    case 12: return "SPAX_Teil_Teller.bmp";
    // The three full-thread codes share one picture, as the screws 2 .. 10 share another.
    case 13: case 14: case 15: return "SPAX_Voll.bmp";
    case 25: return "Ringduebel_A1.bmp";
    case 26: return "Scheibenduebel_C1.bmp";
    case 27: return "Scheibenduebel_C5.bmp";
    case 28: return "Scheibenduebel_C10.bmp";
    case 29: return "Stabduebel_G10.bmp";
    case 30: return "Bolzen.bmp";
    case 31: return "Scheibenduebel_B1.bmp";
    case 32: return "Scheibenduebel_C2.bmp";
    case 33: return "Scheibenduebel_C11.bmp";
    default: return 0;
    }
}
