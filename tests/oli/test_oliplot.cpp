// Graphic block head, drawing state, scale chooser, colours, fill styles,
// line patterns and drawing texts.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <cstring>

#include "platform/velkwin.h"

TEST_F(Zeichnen, BlockHeadAndWindow)
{
    // At scale 1 with no header texts, the block head has two all-zero flag lines, then -1, then
    // the window as xmin xmax ymin ymax.
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, 1.0, 0, nullptr);
    EXPECT_EQ(doc.text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n");
    EXPECT_EQ(OFP, doc.f());
    // Both axes run forward here: XRICHTUNG 1 and YRICHTUNG 0 mark that, and the text direction
    // sign OLIALPHATEXTVZ is +1.
    EXPECT_EQ(XRICHTUNG, 1);
    EXPECT_EQ(YRICHTUNG, 0);
    EXPECT_EQ(OLIALPHATEXTVZ, 1.0);
}

TEST_F(Zeichnen, BlockHeadWithHeaderTexts)
{
    OLIPLOTKOPF kopf;
    memset(&kopf, 0, sizeof kopf);
    strcpy(kopf.text[0], "Titel");
    strcpy(kopf.text[2], "Drei");
    strcpy(kopf.text[4], "Fuenf");
    StartMasOliPlotMXY(doc.f(), 0, 0, 4, 2, 2.0, 0.5, 0, &kopf);
    // Each flag line covers three header texts and is followed by the ones that are set. "1 0 1"
    // for slots 0 to 2 prints Titel and Drei; "0 1 0" for slots 3 to 5 prints Fuenf. The 4 by 2
    // window at x scale 2 and y scale 0.5 gives 0 to 8 by 0 to 1.
    EXPECT_EQ(doc.text(), "#SHOWGRAFIC\n 1 0 1\n Titel\n Drei\n 0 1 0\n Fuenf\n-1\n"
                          "0.000000 8.000000 0.000000 1.000000\n");
    // MMAX is 2.0, the x scale, when the y scale is 0.5.
    EXPECT_EQ(MMAX, 2.0);
}

TEST_F(Zeichnen, WindowDirectionsAndMirroring)
{
    // With x running from 10 back to 0, XRICHTUNG becomes 3 and the text sign flips to -1; the
    // window line keeps the given order.
    StartMasOliPlot(doc.f(), 10, 0, 0, 5, 1.0, 0, nullptr);
    EXPECT_NE(doc.text().find("\n10.000000 0.000000 0.000000 5.000000\n"), std::string::npos);
    EXPECT_EQ(XRICHTUNG, 3);
    EXPECT_EQ(OLIALPHATEXTVZ, -1.0);

    // With y running down, YRICHTUNG becomes 2, the chain-text mirroring flag is set, the sign is
    // -1 and Y0WIN takes the window's first y, 5.
    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr);
    EXPECT_EQ(YRICHTUNG, 2);
    EXPECT_EQ(MASSKETTE_TXT_SPIEGELN, 1);
    EXPECT_EQ(OLIALPHATEXTVZ, -1.0);
    EXPECT_EQ(Y0WIN, 5.0);

    // With both axes reversed the two mirrorings cancel, and the sign is +1 again.
    StartMasOliPlot(doc.f(), 10, 5, 0, 0, 1.0, 0, nullptr);
    EXPECT_EQ(OLIALPHATEXTVZ, 1.0);
}

TEST_F(Zeichnen, SmallRotationKeepsWindowLargerOneTakesTurnedBox)
{
    // A turn of 0.0004 rad leaves the window line as given, while 0.0006 rad replaces it by the
    // box around the turned corners.
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, 1.0, 0.0004, nullptr);
    EXPECT_NE(doc.text().find("\n0.000000 10.000000 0.000000 5.000000\n"), std::string::npos);
    MemFile d2;
    StartMasOliPlot(d2.f(), 0, 0, 10, 5, 1.0, 0.0006, nullptr);
    // corners turned by 0.0006: x up to 10 cos a + 5 sin a, y from -10 sin a to 5 cos a
    EXPECT_NE(d2.text().find("\n0.000000 10.002998 -0.006000 4.999999\n"), std::string::npos);
}

TEST_F(Zeichnen, TextDirectionAndStateSlot)
{
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, 1.0, 0, nullptr);
    // Directions are wrapped by whole turns: 7.0 lies above 2π and comes back as 7.0 - 2π. -1.0 is
    // kept, so negative angles are not moved into 0 to 2π.
    OliSetTextRichtung(7.0);
    EXPECT_DOUBLE_EQ(OliGetTextRichtung(), 7.0 - 2 * M_PI);
    OliSetTextRichtung(-1.0);
    EXPECT_DOUBLE_EQ(OliGetTextRichtung(), -1.0);

    std::string vor = doc.text();
    OLIALPHA = 0.1;
    OLIALPHATEXT = 0.2;
    // The state slot holds OLIALPHA and OLIALPHATEXT. Each push writes " 30" and " 52", and each
    // pop writes " 31" and " 53". A pop restores the last pushed values and leaves the slot
    // filled, so both pops here give 0.3 and 0.4.
    OliPushState();
    OLIALPHA = 0.3;
    OLIALPHATEXT = 0.4;
    OliPushState(); // one slot: overwrites the first
    OLIALPHA = OLIALPHATEXT = 9.0;
    OliPopState();
    EXPECT_EQ(OLIALPHA, 0.3);
    EXPECT_EQ(OLIALPHATEXT, 0.4);
    OLIALPHA = OLIALPHATEXT = 9.0;
    OliPopState();
    EXPECT_EQ(OLIALPHA, 0.3);
    EXPECT_EQ(OLIALPHATEXT, 0.4);
    EXPECT_EQ(seit(vor), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n");

    // With IOLIFARBE at 0, push and pop write only 30 and 31, without the 52 and 53 records.
    IOLIFARBE = 0;
    vor = doc.text();
    OliPushState();
    OliPopState();
    EXPECT_EQ(seit(vor), " 30\n 31\n");
}

TEST_F(Zeichnen, PushAndPopKeepPlanSettings)
{
    MemFile plan;
    // PFP is set by hand so that the plan setters take effect without a header.
    PFP = plan.f();
    SetzePenPlan(3);
    SetzeFontPlan(4);
    OliPushState();
    SetzePenPlan(9);
    SetzeFontPlan(1);
    SetzeMusterPlan(-1);
    // The pop restores pen 3 and font 4 and undoes the pattern -1 set after the push, bringing
    // MUSTER back to 0.
    OliPopState();
    EXPECT_EQ(PEN, 3);
    EXPECT_EQ(FONT, 4);
    EXPECT_EQ(MUSTER, 0);
    PFP = nullptr;
}

TEST_F(Zeichnen, TransformationAndExtent)
{
    // Here the x scale is 2, the y scale is 3 and the turn is a quarter. OLIALPHA π/2 turns (1, 0)
    // to (0, -1), which the scales make (0, -3).
    StartMasOliPlotMXY(doc.f(), 0, 0, 10, 5, 2.0, 3.0, M_PI / 2, nullptr);
    OLIALPHA = M_PI / 2;
    double px, py;
    MasOliTransformation(1.0, 0.0, &px, &py);
    EXPECT_NEAR(px, 0.0, 1e-12); // turned: (0, -1), scaled by 2 and 3
    EXPECT_NEAR(py, -3.0, 1e-12);
    // Null output pointers are accepted.
    MasOliTransformation(1.0, 0.0, nullptr, nullptr);
    double wx, wy;
    // One centimetre of paper is 1/2 world unit in x and 1/3 in y, the inverses of the two scales.
    OliCM2WK(1.0, &wx, &wy);
    EXPECT_DOUBLE_EQ(wx, 0.5);
    EXPECT_DOUBLE_EQ(wy, 1.0 / 3.0);

    double a, b, c, d;
    // Before anything is drawn, the extent holds the sentinels 1e100 for the minima and -1e100 for
    // the maxima.
    OliWkMinMax(&a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(d, -1e100);
    // The extent grows from the line's points before the turn: x from -3 to 1, y from 2 to 4.
    OliLine(1, 2, -3, 4);
    OliWkMinMax(&a, &b, &c, &d);
    EXPECT_EQ(a, -3.0); // the unturned points
    EXPECT_EQ(b, 2.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, 4.0);
    OliWkMinMax(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Zeichnen, ScaleChooser)
{
    // KVXSetNoWindows returns the former setting, which is restored at the end. Meanwhile each
    // report is counted by KVXMessageCount.
    int alt = KVXSetNoWindows(1);
    int n = KVXMessageCount();
    // The result is an index into the chooser's scale list; a choice that fits adds no message.
    EXPECT_EQ(OliMasstabWaehlen(1, 1, 0.1, 0.1), 2); // f = 0.1: 1:5 and 1:10 do not fit
    EXPECT_EQ(OliMasstabWaehlen(12, 15, 0.5, 0.5), 0);
    EXPECT_EQ(KVXMessageCount(), n);
    // When no scale fits, the chooser returns -1 and adds exactly one message.
    EXPECT_EQ(OliMasstabWaehlen(1, 1, 20, 20), -1); // f = 0.0005 is below 1/1500
    EXPECT_EQ(KVXMessageCount(), n + 1);
    EXPECT_STREQ(KVXMessageLast(), "Ben\x94tigter Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!\n"
                                   "  -> Geometriedaten \x81""berpr\x81""fen und korrigieren.");
    // no ratio at all (0 over 0) is reported the same way; a drawing of
    // size 0 fits at the first scale
    EXPECT_EQ(OliMasstabWaehlen(0, 0, 0, 0), -1);
    EXPECT_EQ(KVXMessageCount(), n + 2);
    EXPECT_EQ(OliMasstabWaehlen(1, 1, 0, 0), 0);
    EXPECT_EQ(KVXMessageCount(), n + 2);
    KVXSetNoWindows(alt);
}

TEST_F(Zeichnen, PenAndFillColoursWithBrightness)
{
    OFP = doc.f();
    FGC_HELL = 20;
    // Worked example: red has saturation 1 and lightness 0.5, and +20 percent gives 0.6. The
    // largest component is then 0.6 + 1·(1 - 0.6) = 1.0, which is 255, and the others are 2·0.6 -
    // 1.0 = 0.2, which is 51. Record 50 is the pen colour.
    OliSetFgcRGB(255, 0, 0); // pure red, lightness 0.5 -> 0.6
    EXPECT_EQ(doc.text(), "50 255 51 51\n");

    std::string vor = doc.text();
    // Record 51 is the fill colour. Setting the fill brightness rewrites the current fill colour:
    // grey 200 at -50 percent halves its lightness to 100, and blue at lightness 0.25 becomes 0 0
    // 128.
    OliSetBgcRGB(200, 200, 200);
    OliSetBgcHelligkeit(-50);
    OliSetBgcRGB(0, 0, 255);
    EXPECT_EQ(seit(vor), "51 200 200 200\n51 100 100 100\n51 0 0 128\n");
    // FGC_RGB keeps the pen colour as it was given, not the lightened one.
    EXPECT_EQ(FGC_RGB[0], 255);

    vor = doc.text();
    // With colour status 0, neither colours nor colour branches are written. After status 1 is set
    // again, setting the pen brightness to 0 writes the stored pen colour unchanged.
    OliSetFarbStatus(0);
    OliSetFgcRGB(10, 20, 30);
    OliIfColor();
    OliSetFillStyleAndColor(0x0000FF, 7);
    EXPECT_EQ(seit(vor), "");
    EXPECT_EQ(OliGetFarbStatus(), 0);
    OliSetFarbStatus(1);
    OliSetFgcHelligkeit(0);
    EXPECT_EQ(seit(vor), "50 10 20 30\n");

    vor = doc.text();
    // The lowest byte is red: 0x00332211 gives 17 34 51, with the pen brightness now at 0.
    OliSetFgc(0x00332211);
    // For 0x7F0000FF the lower three bytes give red 255.
    OliSetBgc(0x7F0000FF);
    // the fill brightness is still -50: pure red at lightness 0.25
    EXPECT_EQ(seit(vor), "50 17 34 51\n51 128 0 0\n");
}

TEST_F(Zeichnen, LighteningInHslModel)
{
    struct Fall {
        int r, g, b;
        double p;
        int er, eg, eb;
    } faelle[] = {
        {12, 200, 99, 0, 12, 200, 99},    // unchanged without a change of lightness
        {0, 0, 0, 80, 0, 0, 0},           // black stays black
        {100, 100, 100, 50, 150, 150, 150},
        {255, 255, 255, 20, 306, 306, 306}, // not clamped
        {0, 255, 0, -50, 0, 128, 0},
        {255, 255, 0, -50, 128, 128, 0},
        {10, 10, 10, -200, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        int o[3];
        // p is a percentage change of HSL lightness. Results are not clamped to 255 (255 at +20
        // gives 306), and -200 percent ends at black.
        OliFarbeHeller(f.r, f.g, f.b, f.p, o);
        EXPECT_EQ(o[0], f.er) << f.r << " " << f.g << " " << f.b << " " << f.p;
        EXPECT_EQ(o[1], f.eg);
        EXPECT_EQ(o[2], f.eb);
    }
}

TEST_F(Zeichnen, FillStylesBranchesAndLinePatterns)
{
    OFP = doc.f();
    OliSetFillStyle(7);
    OliSetFilling(0);
    OliSetFillStyle(7);
    OliSetFillStyleAndColor(0x123456, 7);
    OliSetFilling(1);
    // Once filling is on, style with colour is written as a colour branch: 61 opens it, 62 carries
    // 0x123456 as decimal 1193046, 59 starts the else part with style 7 and 60 closes it. The
    // three calls below write 61, 59 and 60 alone.
    OliSetFillStyleAndColor(0x123456, 7);
    OliIfColor();
    OliElse();
    OliEndif();
    EXPECT_EQ(doc.text(), " 20  7\n 20  0\n20 0\n61\n62 1193046\n59\n 20  7\n60\n61\n59\n60\n");

    std::string vor = doc.text();
    // Types 1 to 4 select four dash patterns; both 9 and 0 give the solid pattern " 38 0   0".
    for (unsigned t : {1u, 2u, 3u, 4u, 9u, 0u})
        OliSetLinePatternTyp(t);
    EXPECT_EQ(seit(vor), " 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
                         " 38 2 0.01 0.28 0\n 38 0   0\n 38 0   0\n");
}

TEST_F(Zeichnen, ColourValues)
{
    // Components are clamped to 0 to 255 and packed with red in the lowest byte, so 300, -5, 128
    // gives 0x8000FF.
    EXPECT_EQ(Oli_GetCI(300, -5, 128), 0x8000FF);
    int r = -1, g = -1, b = -1;
    // With 0x7F in the high byte, the return value is 0x12 and r and g get the two lowest bytes.
    // For 0x123456 the value is returned whole, and null g and b pointers are accepted.
    EXPECT_EQ(Oli_GetRGB(0x7F123456, &r, &g, &b), 0x12);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(Oli_GetRGB(0x123456, &r, nullptr, nullptr), 0x123456);
    // the colour index comes from the window library for the lightened colour
    EXPECT_EQ(OliGetCIheller(0x000000, 50), Nearest_RGB_Color(0, 0, 0));
    // 0x646464 is grey 100; darkening it by 50 percent gives grey 50.
    EXPECT_EQ(OliGetCIDunkler(0x646464, 50), Nearest_RGB_Color(50, 50, 50));
}

TEST_F(Zeichnen, TurnedAndUprightTexts)
{
    std::string vor = block();
    OLIALPHA = 0.5;
    OLIALPHATEXT = 0.5;
    // OliText turns its point by OLIALPHA, so (1, 0) at 0.5 becomes (cos 0.5, -sin 0.5). OliRText
    // writes the point unturned with record 2.
    OliText(1, 0, "A");
    OliRText(1, 0, "A");
    EXPECT_EQ(seit(vor), " 14 0.000000 0\n 3 0.877583 -0.479426 \xAE" "A\xAF\n 2 1.000000 0.000000 \xAE" "A\xAF\n");

    OLIALPHA = OLIALPHATEXT = 0.0;
    vor = doc.text();
    OliTextZentriert(2, 1, "S");
    OliRTextZentriert(2, 1, "S");
    OliRTextRechts(2, 1, "S");
    OliRTextZentriert90(2, 1, "S");
    OliRTextBottom(2, 1, "S");
    OliRTextTop(2, 1, "S");
    OliTextAlign(2, 1, 2, 1, "%d m", 5);
    OliRTextAlign(2, 1, 0, 3, "%s", "x");
    // The centred text turned by 90 degrees adds 256 to the centred value 210, giving 466.
    EXPECT_EQ(seit(vor), " 14 0.000000 0\n 10 2.000000 1.000000 2.000000 1.000000 210 \xAES\xAF\n"
                         " 9 2.000000 1.000000 2.000000 1.000000 210 \xAES\xAF\n"
                         " 9 2.000000 1.000000 2.000000 1.000000 212 \xAES\xAF\n"
                         " 9 2.000000 1.000000 2.000000 1.000000 466 \xAES\xAF\n"
                         " 9 2.000000 1.000000 2.000000 1.000000 226 \xAES\xAF\n"
                         " 9 2.000000 1.000000 2.000000 1.000000 202 \xAES\xAF\n"
                         " 14 0.000000 0\n 10 2.000000 1.000000 2.000000 1.000000 228 \xAE" "5 m\xAF\n"
                         " 9 2.000000 1.000000 2.000000 1.000000 201 \xAEx\xAF\n");
}

TEST_F(Zeichnen, AlignmentValuesAndPlanAnchors)
{
    MemFile plan;
    block();
    PFP = plan.f();
    struct Fall {
        int v, h, wert, anker;
    } faelle[] = {{0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
                  {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, {7, 9, 225, 5}};
    // Each (v, h) pair maps to a document value of 200 + (0, 8 or 24 for v 0, 4 or 2) + (1, 2 or 4
    // for h 3, 4 or 1), and to plan anchors 1 to 9 row by row. The unknown pair (7, 9) gives 225
    // in the document but anchor 5 in the plan.
    for (const Fall &f : faelle) {
        std::string d0 = doc.text(), p0 = plan.text();
        OliTextAlign(0, 0, f.v, f.h, "t");
        std::string d = doc.text().substr(d0.size()), p = plan.text().substr(p0.size());
        EXPECT_NE(d.find(" " + std::to_string(f.wert) + " \xAEt\xAF"), std::string::npos) << f.v << "/" << f.h;
        EXPECT_EQ(p, "-text / 1 2 0 2 1 " + std::to_string(f.anker) + " 0.000000 0.000000 0.000000 1.2 0. 0.\n"
                     "    \xAEt\xAF\n");
    }
    PFP = nullptr;
}

TEST_F(Zeichnen, TextEntitiesOfThePlanFile)
{
    MemFile plan;
    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr); // y runs downward
    PFP = plan.f();
    SetzeFontPlan(2);
    OliRTextTop(1, 1, "oben");
    OliRTextZentriert90(1, 1, "");
    OLIALPHA = 0.25;
    OLIALPHATEXT = 0.5;
    // Worked example: 2 sin 0.25 = 0.494808 and 2 cos 0.25 = 1.937825, mirrored to 5 - 1.937825 =
    // 3.062175. The angle 42.971835 is 0.25 + 0.5 rad in degrees. Font 2 appears in each entity,
    // and the point (1, 1) of the other two texts is mirrored to y 4.
    OliText(0, 2, "a");
    // (0, 2) turned by 0.25: (2 sin 0.25, 2 cos 0.25); plan y mirrored about Y0WIN 5
    EXPECT_EQ(plan.text(), "-text / 1 5 2 2 1 2 1.000000 4.000000 0. 1.2 0. 0.\n    \xAEoben\xAF\n"
                           "-text / 1 1 2 2 1 5 1.000000 4.000000 90. 1.2 0. 0.\n    \xAE\xAF\n"
                           "-text / 1 2 2 2 1 7 0.494808 3.062175 42.971835 1.2 0. 0.\n    \xAE" "a\xAF\n");
    PFP = nullptr;
}

TEST_F(Zeichnen, WithoutDocumentNothingIsWritten)
{
    // no block started: the primitives have no stream and write nowhere
    OliLine(0, 0, 1, 1);
    OliSetFgcRGB(1, 2, 3);
    OliTextZentriert(0, 0, "x");
    EXPECT_EQ(doc.text(), "");
}
