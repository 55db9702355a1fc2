#include "domains/register_domains.h"
#include "shell/app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vs::setDomainRegistration(vs::registerDomains);
    return vs::runProgram(app);
}
