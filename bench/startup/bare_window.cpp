// The floor of the startup benchmark: a bare Qt main window, ended at its first paint as the
// program is.
#include "platform/first_paint.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vp::QuitOnFirstPaint quit;
    app.installEventFilter(&quit);
    QMainWindow w;
    w.resize(800, 560);
    w.show();
    return app.exec();
}
