/*
 * Turns a Win32 edit control into a masked date field with a drop-down month calendar.
 * makeDateEdit attaches a DateEditState, a subclass and an owner-drawn child button. From then on,
 * typing, erasing, pasting, cutting and keypad +/- go through the mask and the date field's key
 * rules, not the edit's own handling. The button or Alt+Down opens a popup window holding a month
 * calendar. A pick there is posted back to the popup, which closes itself and writes the date into
 * the edit. Each side frees its own state in its WM_NCDESTROY, and the popup clears the edit's
 * popup handle when it is destroyed, so only one calendar is open per field.
 */
#include "date_edit.h"

#include "date_field.h"
#include "date_field_editing.h"
#include "windows_text.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>

namespace srokoved::win {

namespace {

// The same id serves both subclasses; they sit on different windows, the edit and the calendar, so
// they do not clash.
constexpr UINT_PTR kSubclassId = 1;
constexpr wchar_t kPopupClass[] = L"SrokovedCalendarPopup";

// The settings are not owned. The button is a child of the edit. The popup is non-null only while
// a calendar is open.
struct DateEditState {
    const RegionalSettings* settings = nullptr;
    HWND button = nullptr;
    HWND popup = nullptr;
};

// The field's state, also kept as a window property: the subclass data
// cannot be asked for from outside the subclass procedure.
constexpr wchar_t kStateProperty[] = L"SrokovedDateEdit";

DateEditState* stateOf(HWND edit)
{
    return static_cast<DateEditState*>(GetPropW(edit, kStateProperty));
}

// The buffer has one extra unit for the terminating null that GetWindowTextW writes, and is then
// cut to the count actually copied.
std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Built again on each call from the current date format, so a change to the settings shows up at
// the next keystroke.
desk::MaskedDateText maskOf(const DateEditState& state)
{
    return desk::MaskedDateText(state.settings->dateFormat);
}

// Positions in the edit count UTF-16 units; the mask's places are characters,
// one unit each for any separator a locale uses.
void applyEdit(HWND edit, const desk::MaskedDateText::Edit& change)
{
    SetWindowTextW(edit, toWide(change.text).c_str());
    SendMessageW(edit, EM_SETSEL, change.cursor, change.cursor);
}

struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;
};

// EM_GETSEL gives the start and end; when nothing is selected they are equal and the length is 0.
Selection selectionOf(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end > start ? end - start : 0};
}

// Returns nullopt when the text does not read as a date; openCalendar then shows today instead.
std::optional<CivilDate> fieldDate(HWND edit, const DateEditState& state)
{
    const CivilDate today = localToday();
    return readDateField(toUtf8(windowText(edit)), state.settings->dateFormat, today.year);
}

// When the text cannot be stepped, the field stays as it is and the user hears a beep; a stepped
// date puts the cursor at place 0.
void stepDays(HWND edit, const DateEditState& state, int days)
{
    const std::optional<std::string> next = desk::steppedFieldText(
        toUtf8(windowText(edit)), state.settings->dateFormat, days, localToday());
    if (!next) {
        MessageBeep(MB_OK);
        return;
    }
    applyEdit(edit, {*next, 0});
}

// The high bit of GetKeyState is set while the key is down, as of the message being handled.
bool held(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

desk::DateFieldKeyPress pressOf(desk::DateFieldKey key, std::string typed)
{
    desk::DateFieldKeyPress press;
    press.key = key;
    press.shift = held(VK_SHIFT);
    press.control = held(VK_CONTROL);
    press.alt = held(VK_MENU);
    press.meta = held(VK_LWIN) || held(VK_RWIN);
    press.typed = std::move(typed);
    return press;
}

// Typed characters: the date field's own keys first, then the mask.
bool typeCharacter(HWND edit, const DateEditState& state, wchar_t character)
{
    // Control characters return false, so they reach the edit's default handling; Ctrl+C (3), for
    // instance, still copies.
    if (character < L' ')
        return false;
    const std::string typed = toUtf8(std::wstring_view(&character, 1));
    // Today replaces the whole field, Ignore swallows the character, and any other action falls
    // through to the mask.
    switch (desk::dateFieldKeyAction(pressOf(desk::DateFieldKey::Other, typed))) {
    case desk::DateFieldAction::Today:
        setDateEditText(edit, localToday());
        return true;
    case desk::DateFieldAction::Ignore:
        return true;
    default:
        break;
    }
    // Returns true whether or not the mask accepts the character, so the plain edit never inserts
    // it on its own; a rejected character only beeps.
    const Selection selection = selectionOf(edit);
    if (const auto change = maskOf(state).type(toUtf8(windowText(edit)), selection.start,
                                               selection.length, static_cast<char32_t>(character)))
        applyEdit(edit, *change);
    else
        MessageBeep(MB_OK);
    return true;
}

// Unlike type and paste, the mask's erase always yields an edit, so it is applied without a check;
// `forward` is true for Delete, false for Backspace.
void erase(HWND edit, const DateEditState& state, bool forward)
{
    const Selection selection = selectionOf(edit);
    applyEdit(edit, maskOf(state).erase(toUtf8(windowText(edit)), selection.start, selection.length,
                                        forward));
}

// If the clipboard cannot be opened or holds no Unicode text, `pasted` stays empty and the mask's
// paste decides the outcome.
void paste(HWND edit, const DateEditState& state)
{
    std::wstring pasted;
    if (OpenClipboard(edit)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                pasted = text;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    const Selection selection = selectionOf(edit);
    if (const auto change = maskOf(state).paste(toUtf8(windowText(edit)), selection.start,
                                                selection.length, toUtf8(pasted)))
        applyEdit(edit, *change);
    else
        MessageBeep(MB_OK);
}

// Messages handled here return 0 and never reach the edit; all the others go on to
// DefSubclassProc.
LRESULT CALLBACK dateEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR data)
{
    auto* state = reinterpret_cast<DateEditState*>(data);
    switch (message) {
    case WM_CHAR:
        if (wParam == 1) {  // Ctrl+A
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return 0;
        }
        if (wParam == VK_BACK) {
            erase(edit, *state, false);
            return 0;
        }
        if (typeCharacter(edit, *state, static_cast<wchar_t>(wParam)))
            return 0;
        break;
    case WM_KEYDOWN:
        // Delete comes only as WM_KEYDOWN, with no WM_CHAR, so it is caught here and not in
        // typeCharacter.
        if (wParam == VK_DELETE) {
            erase(edit, *state, true);
            return 0;
        }
        // When the key rules give no day step, the key falls through and its '+' or '-' later
        // arrives as WM_CHAR to the mask.
        if (wParam == VK_ADD || wParam == VK_SUBTRACT) {
            const auto key = wParam == VK_ADD ? desk::DateFieldKey::KeypadAdd : desk::DateFieldKey::KeypadSubtract;
            const desk::DateFieldAction action = desk::dateFieldKeyAction(pressOf(key, {}));
            if (action == desk::DateFieldAction::NextDay || action == desk::DateFieldAction::PreviousDay) {
                stepDays(edit, *state, action == desk::DateFieldAction::NextDay ? 1 : -1);
                // The character the key also types must not reach the mask.
                MSG typed;
                PeekMessageW(&typed, edit, WM_CHAR, WM_CHAR, PM_REMOVE);
                return 0;
            }
        }
        break;
    // With Alt held the key arrives as WM_SYSKEYDOWN, not WM_KEYDOWN.
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN &&
            desk::dateFieldKeyAction(pressOf(desk::DateFieldKey::Down, {})) ==
                desk::DateFieldAction::OpenCalendar) {
            openCalendar(edit);
            return 0;
        }
        break;
    case WM_PASTE:
        paste(edit, *state);
        return 0;
    case WM_CUT:
        // The default edit copies the selection, and then the mask erases it, so the edit never
        // removes the text itself.
        SendMessageW(edit, WM_COPY, 0, 0);
        erase(edit, *state, true);
        return 0;
    case WM_CLEAR:
        erase(edit, *state, true);
        return 0;
    case WM_COMMAND:
        // The button toggles the calendar: it closes an open one, or else opens a new one.
        if (reinterpret_cast<HWND>(lParam) == state->button && HIWORD(wParam) == BN_CLICKED) {
            if (state->popup != nullptr)
                DestroyWindow(state->popup);
            else
                openCalendar(edit);
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->hwndItem != state->button)
            break;
        // A small calendar sheet: a dark band for the month over a white page.
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
        RECT page = item->rcItem;
        // Example: a 24×24 button gives side 16, so the page spans 4 to 20 on both axes; the band
        // is the top third, as the white part starts at 4 + 16/3 = 9.
        const int side = std::min(page.right - page.left, page.bottom - page.top) * 2 / 3;
        page.left += (page.right - page.left - side) / 2;
        page.top += (page.bottom - page.top - side) / 2;
        page.right = page.left + side;
        page.bottom = page.top + side;
        // The brush is made for each paint and deleted once the page is filled.
        HBRUSH band = CreateSolidBrush(RGB(0x3d, 0x5f, 0x84));
        FillRect(item->hDC, &page, band);
        RECT inside{page.left + 1, page.top + side / 3, page.right - 1, page.bottom - 1};
        FillRect(item->hDC, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DeleteObject(band);
        return TRUE;
    }
    // The popup is destroyed while the property still exists, so its WM_DESTROY still finds this
    // state through stateOf. Only then are the subclass, the property and the state removed.
    case WM_NCDESTROY:
        if (state->popup != nullptr)
            DestroyWindow(state->popup);
        RemoveWindowSubclass(edit, dateEditProc, kSubclassId);
        RemovePropW(edit, kStateProperty);
        delete state;
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Sundays in bold: the month calendar's way of marking days, here the
// weekend. One state per month shown, starting with the month before the
// first one fully shown.
void markSundays(NMDAYSTATE* request)
{
    // stStart is the first month asked for, and cDayState is how many months follow. Bit day-1 of
    // each MONTHDAYSTATE marks that day in bold.
    SYSTEMTIME month = request->stStart;
    for (int i = 0; i < request->cDayState; ++i) {
        MONTHDAYSTATE state = 0;
        const int year = month.wYear;
        const int monthNumber = month.wMonth;
        const int days = daysInMonth(year, monthNumber);
        for (int day = 1; day <= days; ++day) {
            const double value = encodeDate({year, monthNumber, day}).value;
            // Day zero, 30.12.1899, was a Saturday.
            const long long weekday = (static_cast<long long>(value) % 7 + 7 + 6) % 7;  // 0 = Sunday
            if (weekday == 0)
                state |= 1u << (day - 1);
        }
        request->prgDayState[i] = state;
        // December rolls over to January of the next year.
        if (++month.wMonth > 12) {
            month.wMonth = 1;
            ++month.wYear;
        }
    }
}

// `picked` carries the chosen date from the notification or key press to the posted kPickMessage.
struct PopupState {
    HWND edit = nullptr;
    HWND calendar = nullptr;
    SYSTEMTIME picked{};
};

// A pick is carried out by a posted message: the calendar must not be
// destroyed while it is still inside its own click or key handling.
constexpr UINT kPickMessage = WM_APP + 1;
// Escape closes the popup through a posted message too, for the same reason.
constexpr UINT kCancelMessage = WM_APP + 2;

void closePopup(HWND popup)
{
    DestroyWindow(popup);
}

// The edit is copied before closePopup, because destroying the popup deletes the PopupState that
// `state` refers to.
void pick(HWND popup, const PopupState& state, SYSTEMTIME picked)
{
    HWND edit = state.edit;
    closePopup(popup);
    setDateEditText(edit, {picked.wYear, picked.wMonth, picked.wDay});
    SetFocus(edit);
}

LRESULT CALLBACK calendarKeysProc(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR data)
{
    // The data is the popup handle passed to SetWindowSubclass in openCalendar.
    HWND popup = reinterpret_cast<HWND>(data);
    // The calendar asks for every key, so a dialog's navigation does not take Enter or Escape
    // before this procedure sees them.
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        PostMessageW(popup, kCancelMessage, 0, 0);
        return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        auto* state = reinterpret_cast<PopupState*>(GetWindowLongPtrW(popup, GWLP_USERDATA));
        // Enter picks whatever day the calendar has selected at that moment.
        MonthCal_GetCurSel(calendar, &state->picked);
        PostMessageW(popup, kPickMessage, 0, 0);
        return 0;
    }
    // While the calendar is open Alt+Down moves in it as Down does.
    if (message == WM_SYSKEYDOWN && wParam == VK_DOWN)
        return DefSubclassProc(calendar, WM_KEYDOWN, VK_DOWN, lParam);
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(calendar, calendarKeysProc, kSubclassId);
    return DefSubclassProc(calendar, message, wParam, lParam);
}

LRESULT CALLBACK popupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This stays null until openCalendar stores the state, and again after WM_NCDESTROY.
    auto* state = reinterpret_cast<PopupState*>(GetWindowLongPtrW(popup, GWLP_USERDATA));
    switch (message) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The calendar asks for day states because it is created with MCS_DAYSTATE.
        if (header->code == MCN_GETDAYSTATE) {
            markSundays(reinterpret_cast<NMDAYSTATE*>(lParam));
            return 0;
        }
        if (header->code == MCN_SELECT) {
            state->picked = reinterpret_cast<const NMSELCHANGE*>(lParam)->stSelStart;
            PostMessageW(popup, kPickMessage, 0, 0);
            return 0;
        }
        break;
    }
    case kPickMessage:
        pick(popup, *state, state->picked);
        return 0;
    case kCancelMessage: {
        // The edit is saved before closing, because the popup's destruction deletes `state`.
        HWND edit = state->edit;
        closePopup(popup);
        SetFocus(edit);
        return 0;
    }
    // Closing is posted, so the popup is not destroyed while it is still handling its own
    // activation.
    case WM_ACTIVATE:
        // A click anywhere else closes the calendar, as a drop-down does.
        if (LOWORD(wParam) == WA_INACTIVE)
            PostMessageW(popup, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        closePopup(popup);
        return 0;
    // Clearing the owner's handle lets openCalendar open a new popup, and it keeps the edit's
    // WM_NCDESTROY from destroying this popup a second time.
    case WM_DESTROY:
        if (state != nullptr) {
            if (DateEditState* owner = stateOf(state->edit))
                owner->popup = nullptr;
        }
        return 0;
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrW(popup, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(popup, message, wParam, lParam);
}

// Called by every makeDateEdit; the result is not checked, so a repeat call leaves the first
// registration of the class in place.
void registerPopupClass(HINSTANCE instance)
{
    WNDCLASSEXW popupClass{};
    popupClass.cbSize = sizeof popupClass;
    popupClass.style = CS_DROPSHADOW;
    popupClass.lpfnWndProc = popupProc;
    popupClass.hInstance = instance;
    popupClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    popupClass.lpszClassName = kPopupClass;
    RegisterClassExW(&popupClass);
}

} // namespace

CivilDate localToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

// The property is set before the subclass, so stateOf works from the first subclassed message. The
// button has no size until layoutDateEdit places it.
void makeDateEdit(HWND edit, const RegionalSettings* settings)
{
    auto* state = new DateEditState{settings, nullptr, nullptr};
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(edit, GWLP_HINSTANCE));
    state->button = CreateWindowExW(0, L"BUTTON", L"Календарь (Alt+Вниз)",
                                    WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, edit, nullptr,
                                    instance, nullptr);
    // The edit accepts no more characters than the mask has places.
    SendMessageW(edit, EM_SETLIMITTEXT, desk::MaskedDateText::kPlaces, 0);
    SetPropW(edit, kStateProperty, state);
    SetWindowSubclass(edit, dateEditProc, kSubclassId, reinterpret_cast<DWORD_PTR>(state));
    registerPopupClass(instance);
    layoutDateEdit(edit);
}

// Puts the button as a square the height of the client area at its right edge, and sets a right
// margin so the text does not run under it. Example: with a 120×22 client area, the button is
// 22×22 at x 98, with a 22 margin. Call it again after the edit is resized.
void layoutDateEdit(HWND edit)
{
    DateEditState* state = stateOf(edit);
    if (state == nullptr)
        return;
    RECT client{};
    GetClientRect(edit, &client);
    const int side = client.bottom - client.top;
    MoveWindow(state->button, client.right - side, 0, side, side, TRUE);
    SendMessageW(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, side));
}

// Does nothing for an edit that makeDateEdit did not set up; the date is written in the settings'
// date format.
void setDateEditText(HWND edit, const CivilDate& date)
{
    const DateEditState* state = stateOf(edit);
    if (state == nullptr)
        return;
    SetWindowTextW(edit, toWide(writeDateField(date, state->settings->dateFormat)).c_str());
    // Typing over the date from its first place is the quickest way to
    // replace it in a masked field.
    SendMessageW(edit, EM_SETSEL, 0, 0);
}

// Does nothing for an edit that is not a date field, or when its calendar is already open. The
// popup is owned by the edit's top-level window, so it stays above that window.
void openCalendar(HWND edit)
{
    DateEditState* state = stateOf(edit);
    if (state == nullptr || state->popup != nullptr)
        return;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(edit, GWLP_HINSTANCE));
    HWND popup = CreateWindowExW(WS_EX_TOOLWINDOW, kPopupClass, L"", WS_POPUP | WS_BORDER, 0, 0, 0,
                                 0, GetAncestor(edit, GA_ROOT), nullptr, instance, nullptr);
    if (popup == nullptr)
        return;
    // The state is attached before the calendar is created, since popupProc handles the calendar's
    // notifications through it.
    auto* popupState = new PopupState{edit, nullptr};
    SetWindowLongPtrW(popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(popupState));
    popupState->calendar = CreateWindowExW(0, MONTHCAL_CLASSW, L"", WS_CHILD | WS_VISIBLE | MCS_DAYSTATE,
                                           0, 0, 0, 0, popup, nullptr, instance, nullptr);
    HWND calendar = popupState->calendar;
    SetWindowSubclass(calendar, calendarKeysProc, kSubclassId, reinterpret_cast<DWORD_PTR>(popup));
    // Windows numbers the days from Monday as 0.
    MonthCal_SetFirstDayOfWeek(calendar, static_cast<int>(state->settings->firstDayOfWeek) - 1);
    const CivilDate shown = fieldDate(edit, *state).value_or(localToday());
    SYSTEMTIME selected{};
    selected.wYear = static_cast<WORD>(shown.year);
    selected.wMonth = static_cast<WORD>(shown.month);
    selected.wDay = static_cast<WORD>(shown.day);
    MonthCal_SetCurSel(calendar, &selected);

    RECT size{};
    // The smallest size that shows one full month, used for both the calendar and the popup's
    // client area.
    MonthCal_GetMinReqRect(calendar, &size);
    const int width = size.right - size.left;
    const int height = size.bottom - size.top;
    MoveWindow(calendar, 0, 0, width, height, FALSE);
    RECT frame{0, 0, width, height};
    // Grows the client size by the border, giving the popup's outer size.
    AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    // Below the field, aligned to its right edge, kept on the monitor.
    RECT field{};
    GetWindowRect(edit, &field);
    const int outerWidth = frame.right - frame.left;
    const int outerHeight = frame.bottom - frame.top;
    // Example: field right edge 500 and outer width 230 give left 270. If the popup would go past
    // the bottom of the work area, it opens above the field, and left is kept at or right of the
    // work area's left edge.
    int left = field.right - outerWidth;
    int top = field.bottom;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(edit, MONITOR_DEFAULTTONEAREST), &monitor)) {
        if (top + outerHeight > monitor.rcWork.bottom)
            top = field.top - outerHeight;
        left = std::max(left, static_cast<int>(monitor.rcWork.left));
    }
    state->popup = popup;
    SetWindowPos(popup, HWND_TOP, left, top, outerWidth, outerHeight, SWP_SHOWWINDOW);
    // The focus goes to the calendar, so its keys pass through calendarKeysProc.
    SetFocus(calendar);
}

} // namespace srokoved::win
