// Fixture of the view-area tests: a clean area table, event queue, drawing
// record and sheet stack around every test, no presenter, and small pictures
// drawn for the tests (BMP files in a scratch folder).
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

#include "screenshot.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"
#include "sheets/vatext.h"
#include "testutil.h"

namespace viewarea {

struct ViewAreaTest : ::testing::Test {
    int presenter = 0;
    int sheets = 0; // sheets this test defined
    int font = 0;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;

    void SetUp() override
    {
        presenter = KVXSheetPresenter(0);
        KVXScriptClear();
        KVXDrawClear();
        Destroy_Scrollable_View_Areas();
        VA_Area(-1);
        font = pxQFnt();
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
    }

    void TearDown() override
    {
        Destroy_Scrollable_View_Areas();
        VA_Area(-1);
        while (sheets-- > 0)
            Undefine_Prop_Sheet();
        KVXScriptClear();
        KVXDrawClear();
        KVXSheetPresenter(presenter);
        while (KVXFontStackDepth() > 0)
            Push_RFont();
        pxSFnt(font);
        pxView(vx1, vy1, vx2, vy2);
    }

    void define(int x1, int y1, int x2, int y2, const char *title = "Ansicht")
    {
        ASSERT_EQ(Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 16, 1), 1);
        ++sheets;
    }

    void undefine()
    {
        Undefine_Prop_Sheet();
        --sheets;
    }
};

// The members of an area: how many (of a kind, 0 for all) and the k-th.
inline int memberCount(int area, int kind = 0)
{
    int n = 0;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        n += kind == 0 || m->kind == kind;
    return n;
}

inline SVA_MEMBER *member(int area, int k)
{
    SVA_MEMBER *m = SCVIEW[area].first;
    while (m && k-- > 0)
        m = m->next;
    return m;
}

// A picture file of w x h pixels painted by paint, saved as BMP.
template <class Paint>
std::string bitmap(const testutil::TempDir &dir, const char *name, int w, int h, Paint paint)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p);
    p.end();
    std::string path = dir.file(name);
    img.save(QString::fromStdString(path), "BMP");
    return path;
}

// The PNG under the build folder's screenshots/ where a test leaves a
// picture for people to look at.
using testutil::screenshot;

// Pixels of a that differ from b by more than tolerance in a channel, or
// -1 when the sizes differ.
inline long differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size())
        return -1;
    QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            if (abs(qRed(p) - qRed(q)) > tolerance || abs(qGreen(p) - qGreen(q)) > tolerance ||
                abs(qBlue(p) - qBlue(q)) > tolerance)
                ++n;
        }
    return n;
}

} // namespace viewarea
