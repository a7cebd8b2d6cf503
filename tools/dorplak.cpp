/* The environment's picture-information tool: reads a picture and answers
   with its information record (format name, pixel size, resolution in dots
   per inch, and the size in centimetres at that resolution).
   usage: Dorplak.exe <picture> <answer file>
   Exit code 0 when the answer was written, 1 otherwise. */
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdio>

#include "oli/oligrafik.h"
#include "platform/kvxstdio.h"

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: Dorplak <Bild> <Antwortdatei>\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QByteArray format = reader.format().toUpper();
    QImage image = reader.read();
    if (image.isNull()) {
        fprintf(stderr, "Dorplak: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }

    struct OLI_GRAPHIC_Picture_Info info = OLI_GRAPHIC_Picture_Infos_DEFAULT;
    if (!format.isEmpty())
        snprintf(info.name, sizeof info.name, "%s", format.constData());
    info.width = image.width();
    info.height = image.height();
    int dpm = image.dotsPerMeterX();
    if (dpm > 0)
        info.resolution = (int)std::lround(dpm * 0.0254);
    info.value[0] = info.width * 2.54 / info.resolution;
    info.value[1] = info.height * 2.54 / info.resolution;

    FILE *f = kvx_fopen(argv[2], "w");
    if (!f)
        return 1;
    int ok = Write_OLI_GRAPHIC_Picture_Info(f, &info);
    return (fclose(f) == 0 && ok) ? 0 : 1;
}
