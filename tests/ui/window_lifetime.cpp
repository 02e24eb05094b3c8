// The program's start-up and shutdown with nothing in between: main()'s own
// steps, and the window closed once it has been shown for a moment, as a
// user closes it, so the program ends through its normal exit. Run under a
// leak checker (the sanitizer test preset, scripts/leak-check.sh) it shows
// whether the window leaves anything behind.

#include "SrokovedApplication.h"
#include "Unit1.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    SrokovedApplication application(argc, argv);
    TForm1 form;
    form.show();
    // Long enough for the window to be mapped and painted on any display.
    constexpr int kShownMs = 500;
    QTimer::singleShot(kShownMs, &form, &QWidget::close);
    return application.exec();
}
