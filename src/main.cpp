#include "domains/register_domains.h"
#include "shell/app/startup.h"

#include <QApplication>
#include <QMainWindow>
#include <unistd.h>

namespace {

// The startup benchmark times the program from its start to the first paint of its main
// window; with VESTORIN_QUIT_ON_FIRST_PAINT set the program ends right there.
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
    if (qEnvironmentVariableIsSet("VESTORIN_QUIT_ON_FIRST_PAINT")) app.installEventFilter(&quit);
    vs::setDomainRegistration(vs::registerDomains);
    return vs::runProgram(app);
}
