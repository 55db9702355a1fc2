// The floor of the startup benchmark: a bare Qt main window, ended at its first paint as the
// program is.
#include <QApplication>
#include <QMainWindow>
#include <unistd.h>

namespace {
class QuitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<QMainWindow*>(o)) ::_exit(0);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuitOnFirstPaint quit;
    app.installEventFilter(&quit);
    QMainWindow w;
    w.resize(800, 560);
    w.show();
    return app.exec();
}
