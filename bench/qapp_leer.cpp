// A bare Qt application, started and quit at once: the yardstick against
// which the start of a batch run of wqls is measured.
#include <QApplication>
#include <QTimer>
#include <clocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
