// Сроковед: the span between two dates in years, months and days.

#include "SrokovedApplication.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    SrokovedApplication application(argc, argv);
    TForm1 form;
    form.show();
    return application.exec();
}
