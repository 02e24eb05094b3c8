#include "error_report.h"

#include "error_report_text.h"
#include "errors.h"
#include "windows_text.h"
#include "window_texts.h"

#include <exception>
#include <new>

#include <windows.h>

namespace srokoved::win {

void showErrorReport(std::string_view message)
{
    // No owner: the system's own box, in the middle of the screen, and
    // task-modal so the window waits for it.
    MessageBoxW(nullptr, toWide(desk::errorReportText(message)).c_str(),
                toWide(desk::applicationTitle()).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void runReportingErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const CoreError& error) {
        showErrorReport(desk::coreErrorText(error));
    } catch (const std::bad_alloc&) {
        showErrorReport("Недостаточно памяти");
    } catch (const std::exception& error) {
        showErrorReport(error.what());
    }
}

} // namespace srokoved::win
