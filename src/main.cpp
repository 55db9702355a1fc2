/*
 * Starts the Qt application, hands domain registration to startup and runs the program;
 * VESTORIN_QUIT_ON_FIRST_PAINT makes it quit at the first paint.
 */
#include "domains/register_domains.h"
#include "shell/app/startup.h"
#include "platform/first_paint.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vp::QuitOnFirstPaint quit;
    if (qEnvironmentVariableIsSet("VESTORIN_QUIT_ON_FIRST_PAINT")) app.installEventFilter(&quit);
    vs::setDomainRegistration(vs::registerDomains);
    return vs::runProgram(app);
}
