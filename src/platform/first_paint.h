#pragma once
// For the startup benchmark: ends the process at the first paint of a main window, so that a
// start is timed from exec to the window on screen. Installed on the application only when the
// benchmark asks for it.
#include <QEvent>
#include <QMainWindow>
#include <unistd.h>

namespace vp {

class QuitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<QMainWindow*>(o)) ::_exit(0);
        return false;
    }
};

} // namespace vp
