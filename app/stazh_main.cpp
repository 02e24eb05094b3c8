// Сроковед — стаж по периодам: a person's service from a list of periods.
// `srokoved-stazh FILE` opens a CSV list.

#include "PeriodListWindow.h"
#include "SrokovedApplication.h"
#include "UnnamedSettings.h"

int main(int argc, char* argv[])
{
    SrokovedApplication application(argc, argv, QStringLiteral("srokoved-stazh"));
    carryOverUnnamedSettings();
    PeriodListWindow window;
    window.show();
    const QStringList arguments = application.arguments();
    if (arguments.size() > 1)
        window.openAndReport(arguments.at(1));
    return application.exec();
}
