/*
 * The main window's life runs through windowProc. It creates a MainWindow on WM_NCCREATE and keeps
 * it in the window's user data, calls create on WM_CREATE, deletes it on WM_NCDESTROY and hands
 * every other message to handle. create builds the controls, and applyScale gives them fonts and
 * places from the designed layout at the current resolution, again on each WM_DPICHANGED. The
 * background is painted in WM_ERASEBKGND as a row-by-row gradient with the shadowed title, and the
 * WM_CTLCOLOR replies colour the labels and edits. The button runs desk::calculate through the
 * error report, reading and writing fields through the CalculatorWindow overrides; an "intl"
 * settings change rewrites the date fields in the new format.
 */
#include "main_window.h"

#include "calculate_command.h"
#include "date_edit.h"
#include "date_field.h"
#include "date_field_editing.h"
#include "designed_layout.h"
#include "error_report.h"
#include "windows_regional_settings.h"
#include "windows_text.h"
#include "window_texts.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace srokoved::win {

namespace {

// Registered in createMainWindow and named again when the window is created.
constexpr wchar_t kWindowClass[] = L"SrokovedMainWindow";
constexpr wchar_t kFontFace[] = L"MS Sans Serif";
// The same style is given to AdjustWindowRectExForDpi, so the frame computed there matches the
// window created; WS_THICKFRAME lets the user resize it.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;
// One id for both subclasses, link and button; each procedure removes its own at WM_NCDESTROY.
constexpr UINT_PTR kSubclassId = 1;
constexpr DWORD kLabelStyle = SS_LEFTNOWORDWRAP | SS_NOPREFIX;

// The ids WM_COMMAND reports; handle acts on kButtonId and kLinkId only.
enum ControlId : int {
    kStartCaptionId = 100,
    kStartId,
    kEndCaptionId,
    kEndId,
    kCoefficientCaptionId,
    kCoefficientId,
    kButtonId,
    kResultId,
    kLinkId,
};

// The panel: a dark band behind the title, then a calm light blue-grey.
struct GradientStop {
    double at;
    COLORREF colour;
};
// The stops must rise in at from 0.0 to 1.0, since panelColourAt walks them in order; the steep
// steps between 0.17 and 0.19 make the band's lower edge.
constexpr std::array kPanelStops{
    GradientStop{0.0, RGB(0x3d, 0x5f, 0x84)},  GradientStop{0.17, RGB(0x56, 0x79, 0x9e)},
    GradientStop{0.185, RGB(0x8a, 0xa6, 0xc3)}, GradientStop{0.19, RGB(0xee, 0xf3, 0xf8)},
    GradientStop{0.55, RGB(0xdf, 0xe8, 0xf1)},  GradientStop{1.0, RGB(0xc8, 0xd6, 0xe4)},
};
constexpr COLORREF kTitleColour = RGB(231, 255, 255);
constexpr COLORREF kCaptionColour = RGB(0, 0, 0);
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr COLORREF kLinkHoverColour = RGB(255, 0, 0);

// Linear per channel, rounded: t of 0 gives a, 1 gives b; 0x3d to 0x56 at 0.5 is 61 + 12.5 = 73.5,
// rounded to 74.
COLORREF blend(COLORREF a, COLORREF b, double t)
{
    const auto mix = [t](int x, int y) { return static_cast<BYTE>(std::lround(x + (y - x) * t)); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
               mix(GetBValue(a), GetBValue(b)));
}

// Interpolates inside the first segment whose end is at or past at; for 0.1 that is the first,
// with t = 0.1 / 0.17, about 0.59. Anything past the last stop gets its colour.
COLORREF panelColourAt(double at)
{
    for (std::size_t i = 1; i < kPanelStops.size(); ++i) {
        const GradientStop& from = kPanelStops[i - 1];
        const GradientStop& to = kPanelStops[i];
        if (at <= to.at)
            return blend(from.colour, to.colour, (at - from.at) / (to.at - from.at));
    }
    return kPanelStops.back().colour;
}

// Owns the three GDI fonts; release deletes each one set and resets all to null, so calling it
// again, as WM_DESTROY does after applyScale, deletes nothing twice.
struct Fonts {
    HFONT window = nullptr;
    HFONT large = nullptr;
    HFONT link = nullptr;

    void release()
    {
        for (HFONT font : {window, large, link}) {
            if (font != nullptr)
                DeleteObject(font);
        }
        *this = {};
    }
};

// A negative height asks for the characters' height in pixels rather than the cell's.
HFONT createFont(int pixelHeight, int weight = FW_NORMAL)
{
    return CreateFontW(-pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kFontFace);
}

// The window's state, held from WM_NCCREATE to WM_NCDESTROY; it is the CalculatorWindow the desk
// command reads and writes through.
class MainWindow final : public desk::CalculatorWindow {
public:
    explicit MainWindow(HWND window) : window_(window) {}

    void create();
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    std::string fieldText(desk::Field field) const override;
    void setFieldText(desk::Field field, std::string_view text) override;
    void showMessage(desk::BoxIcon icon, std::string_view text) override;
    void focusField(desk::Field field) override;

private:
    HWND control(desk::Field field) const;
    // MulDiv rounds: 137 designed pixels at 144 dots per inch are 205.5, giving 206.
    int scaled(int designed) const { return MulDiv(designed, dpi_, kDesignedDpi); }
    RECT scaledRect(const DesignedRect& rect) const;
    HWND addControl(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle,
                    int id);
    void applyScale();
    bool isLabel(HWND control) const;
    void fitToText(HWND label, HFONT font, RECT& place) const;
    void paintPanel(HDC dc) const;
    void calculate();
    void rereadRegionalSettings();
    static LRESULT CALLBACK linkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR data);
    static LRESULT CALLBACK buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR data);

    HWND window_;
    // Replaced in create and on every WM_DPICHANGED; scaled and scaledRect read it.
    UINT dpi_ = kDesignedDpi;
    Fonts fonts_;
    // Empty names mean the user's own settings. The date fields keep a pointer to this member, so
    // it must stay where it is for the controls' life.
    RegionalSettings settings_ = windowsRegionalSettings({}, {});
    HWND startCaption_ = nullptr;
    HWND start_ = nullptr;
    HWND endCaption_ = nullptr;
    HWND end_ = nullptr;
    HWND coefficientCaption_ = nullptr;
    HWND coefficient_ = nullptr;
    HWND button_ = nullptr;
    HWND result_ = nullptr;
    HWND link_ = nullptr;
    bool linkHovered_ = false;
    // Set when the window is deactivated, used to restore focus when it is activated again.
    HWND lastFocus_ = nullptr;
    // A stock brush, never deleted.
    HBRUSH whiteBrush_ = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
};

HWND MainWindow::addControl(const wchar_t* className, const std::wstring& text, DWORD style,
                            DWORD exStyle, int id)
{
    // Created with no size; applyScale gives each its place. The id goes in the menu argument, as
    // a child window's id does.
    return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)),
                           nullptr);
}

// Created in the order the Tab key takes: start, end, result, coefficient.
void MainWindow::create()
{
    // The dpi the window was created at; applyScale uses it below.
    dpi_ = GetDpiForWindow(window_);
    constexpr DWORD edit = WS_TABSTOP | ES_AUTOHSCROLL;
    startCaption_ = addControl(L"STATIC", toWide(desk::kStartDateCaption), kLabelStyle, 0, kStartCaptionId);
    start_ = addControl(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, kStartId);
    endCaption_ = addControl(L"STATIC", toWide(desk::kEndDateCaption), kLabelStyle, 0, kEndCaptionId);
    end_ = addControl(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, kEndId);
    result_ = addControl(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, kResultId);
    coefficientCaption_ =
        addControl(L"STATIC", toWide(desk::kCoefficientCaption), kLabelStyle, 0, kCoefficientCaptionId);
    coefficient_ = addControl(L"EDIT", L"", edit, WS_EX_CLIENTEDGE, kCoefficientId);
    button_ = addControl(L"BUTTON", toWide(desk::kCalculateButtonText), BS_PUSHBUTTON, 0, kButtonId);
    link_ = addControl(L"STATIC", toWide(desk::linkText()), kLabelStyle | SS_NOTIFY, 0, kLinkId);
    // The link's subclass gets this object for its hover flag; the button's needs none.
    SetWindowSubclass(link_, linkProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(button_, buttonProc, kSubclassId, 0);
    // Both date fields share settings_, so a reread of the regional settings reaches them.
    makeDateEdit(start_, &settings_);
    makeDateEdit(end_, &settings_);
    // The result field above the coefficient in the tab order, as designed,
    // though it stands to the right.
    SetWindowPos(coefficient_, result_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // Placed and given fonts before the dates and coefficient are written.
    applyScale();
    setDateEditText(start_, localToday());
    setDateEditText(end_, localToday());
    SetWindowTextW(coefficient_, toWide(desk::coefficientResetText(settings_)).c_str());
}

RECT MainWindow::scaledRect(const DesignedRect& rect) const
{
    // Edges scaled, not sizes, so neighbours keep meeting where they met.
    return {scaled(rect.left), scaled(rect.top), scaled(rect.left + rect.width),
            scaled(rect.top + rect.height)};
}

bool MainWindow::isLabel(HWND control) const
{
    return control == startCaption_ || control == endCaption_ || control == coefficientCaption_ ||
        control == link_;
}

// The places were measured for the designed face; a substitute may be wider
// or taller, so a caption grows to its text rather than lose its last
// letters.
void MainWindow::fitToText(HWND label, HFONT font, RECT& place) const
{
    // One more place for the terminator, then the string is cut to the count actually copied.
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), length + 1)));
    HDC dc = GetDC(label);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    // Only grows: a place wider or taller than the text stays as designed.
    place.right = std::max(place.right, place.left + size.cx);
    place.bottom = std::max(place.bottom, place.top + size.cy);
}

void MainWindow::applyScale()
{
    // Fonts for the current dpi replace the old ones on every call, at creation and on each
    // resolution change.
    fonts_.release();
    fonts_.window = createFont(scaled(kWindowFontHeight));
    fonts_.large = createFont(scaled(kLargeFontHeight));
    // The link keeps its designed height at any scale.
    fonts_.link = createFont(kWindowFontHeight);

    const struct {
        HWND control;
        DesignedRect rect;
        HFONT font;
    } placed[] = {
        {startCaption_, kStartCaptionRect, fonts_.window},
        {start_, kStartRect, fonts_.window},
        {endCaption_, kEndCaptionRect, fonts_.window},
        {end_, kEndRect, fonts_.window},
        {coefficientCaption_, kCoefficientCaptionRect, fonts_.window},
        {coefficient_, kCoefficientRect, fonts_.window},
        {button_, kButtonRect, fonts_.large},
        {result_, kResultRect, fonts_.window},
        {link_, kLinkRect, fonts_.link},
    };
    for (const auto& item : placed) {
        RECT r = scaledRect(item.rect);
        // No redraw here; the InvalidateRect at the end repaints the whole window once.
        SendMessageW(item.control, WM_SETFONT, reinterpret_cast<WPARAM>(item.font), FALSE);
        if (isLabel(item.control))
            fitToText(item.control, item.font, r);
        MoveWindow(item.control, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
    // After the fields have moved, their drop-down buttons are put back inside them.
    layoutDateEdit(start_);
    layoutDateEdit(end_);
    // Erasing asked for, so WM_ERASEBKGND repaints the gradient behind the moved controls.
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::paintPanel(HDC dc) const
{
    RECT client{};
    GetClientRect(window_, &client);
    // The gradient is the designed panel's, so it does not stretch when
    // the user makes the window taller.
    const int height = scaled(kClientHeight);
    for (int y = client.top; y < client.bottom; ++y) {
        const double at = std::min(1.0, static_cast<double>(y) / height);
        // One brush per row, deleted as soon as the row is filled.
        HBRUSH line = CreateSolidBrush(panelColourAt(at));
        const RECT row{client.left, y, client.right, y + 1};
        FillRect(dc, &row, line);
        DeleteObject(line);
    }

    // The title over a soft dark shadow one pixel right and down.
    const std::wstring title = toWide(desk::kTitleText);
    RECT place = scaledRect(kTitleRect);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ previous = SelectObject(dc, fonts_.large);
    // The panel colour under the title's top edge is the base every shadow layer darkens.
    const COLORREF behind = panelColourAt(static_cast<double>(place.top) / height);
    const struct {
        int dx, dy;
        double strength;
    } shadow[] = {{1, 1, 0.7}, {0, 1, 0.35}, {1, 0, 0.35}, {2, 1, 0.3}, {1, 2, 0.3}, {2, 2, 0.25}};
    for (const auto& s : shadow) {
        SetTextColor(dc, blend(behind, RGB(0, 0, 0), s.strength));
        RECT shifted{place.left + s.dx, place.top + s.dy, place.right + s.dx, place.bottom + s.dy};
        DrawTextW(dc, title.c_str(), -1, &shifted, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    }
    SetTextColor(dc, kTitleColour);
    // The title itself last, over all its shadow layers.
    DrawTextW(dc, title.c_str(), -1, &place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, previous);
}

HWND MainWindow::control(desk::Field field) const
{
    // Result, and any value not listed, gives the result field.
    switch (field) {
    case desk::Field::Start:
        return start_;
    case desk::Field::End:
        return end_;
    case desk::Field::Coefficient:
        return coefficient_;
    case desk::Field::Result:
        break;
    }
    return result_;
}

std::string MainWindow::fieldText(desk::Field field) const
{
    HWND edit = control(field);
    // The same buffer scheme as fitToText: length plus terminator, cut to the copied count.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return toUtf8(text);
}

void MainWindow::setFieldText(desk::Field field, std::string_view text)
{
    SetWindowTextW(control(field), toWide(text).c_str());
}

// The window's own boxes: the title as caption, one OK button that Enter
// and Esc both close, in the middle of the screen.
void MainWindow::showMessage(desk::BoxIcon icon, std::string_view text)
{
    // Only a warning gets an icon; any other box has none.
    const UINT iconStyle = icon == desk::BoxIcon::Warning ? MB_ICONWARNING : 0;
    MessageBoxW(nullptr, toWide(text).c_str(), toWide(desk::applicationTitle()).c_str(),
                MB_OK | MB_TASKMODAL | iconStyle);
}

void MainWindow::focusField(desk::Field field)
{
    SetFocus(control(field));
}

void MainWindow::calculate()
{
    // Errors from the command end in the general report instead of leaving the window procedure;
    // the year of today's local date goes with it.
    runReportingErrors([this] { desk::calculate(*this, settings_, localToday().year); });
}

// A date already in a field is carried over into the new layout.
void MainWindow::rereadRegionalSettings()
{
    const RegionalSettings fresh = windowsRegionalSettings({}, {});
    // Unchanged settings leave the fields untouched.
    if (fresh == settings_)
        return;
    const CivilDate today = localToday();
    // Both fields are read with the old format before settings_ is replaced, since their text was
    // written in it; reading after the swap would misread them.
    const std::optional<CivilDate> startDate =
        readDateField(fieldText(desk::Field::Start), settings_.dateFormat, today.year);
    const std::optional<CivilDate> endDate =
        readDateField(fieldText(desk::Field::End), settings_.dateFormat, today.year);
    settings_ = fresh;
    // A field whose text does not read as a date is given the new format's blank mask.
    for (const auto& [edit, date] : {std::pair{start_, startDate}, std::pair{end_, endDate}}) {
        if (date)
            setDateEditText(edit, *date);
        else
            SetWindowTextW(edit, toWide(desk::MaskedDateText(settings_.dateFormat).blank()).c_str());
    }
}

LRESULT CALLBACK MainWindow::linkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data)
{
    // The MainWindow given at SetWindowSubclass.
    auto* self = reinterpret_cast<MainWindow*>(data);
    switch (message) {
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    case WM_MOUSEMOVE:
        // Leave tracking is asked for once per entry; WM_MOUSELEAVE clears the flag, so the next
        // move asks again.
        if (!self->linkHovered_) {
            self->linkHovered_ = true;
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, link, 0};
            TrackMouseEvent(&track);
            // The repaint sends WM_CTLCOLORSTATIC, where the hover colour is chosen.
            InvalidateRect(link, nullptr, TRUE);
        }
        break;
    case WM_MOUSELEAVE:
        self->linkHovered_ = false;
        InvalidateRect(link, nullptr, TRUE);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(link, linkProc, kSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

// "=" takes no focus: a click leaves the caret where the user was typing.
LRESULT CALLBACK MainWindow::buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR)
{
    // WM_SETFOCUS carries the window losing focus; focus goes straight back to it. With no such
    // window, or one already destroyed, the button keeps focus.
    if (message == WM_SETFOCUS && wParam != 0 && IsWindow(reinterpret_cast<HWND>(wParam))) {
        SetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(button, buttonProc, kSubclassId);
    return DefSubclassProc(button, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // The panel is drawn here in full; WM_PAINT below draws nothing.
        paintPanel(reinterpret_cast<HDC>(wParam));
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Begin and EndPaint validate the update region; without them WM_PAINT would keep coming.
        BeginPaint(window_, &paint);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        HWND label = reinterpret_cast<HWND>(lParam);
        SetBkMode(dc, TRANSPARENT);
        if (label == link_)
            SetTextColor(dc, linkHovered_ ? kLinkHoverColour : kLinkColour);
        else
            SetTextColor(dc, kCaptionColour);
        // A null brush with transparent text lets the gradient show through the labels.
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
    case WM_CTLCOLOREDIT:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        // Edits are drawn black on white whatever the system colours are.
        return reinterpret_cast<LRESULT>(whiteBrush_);
    case WM_COMMAND:
        if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED) {
            calculate();
            return 0;
        }
        if (LOWORD(wParam) == kLinkId && HIWORD(wParam) == STN_CLICKED) {
            ShellExecuteW(window_, L"open", toWide(desk::kWebUrl).c_str(), nullptr, nullptr,
                          SW_SHOWNORMAL);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        // The new dpi's Y part; the system gives X and Y equal here.
        dpi_ = HIWORD(wParam);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // The system's suggested rectangle for the new resolution.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        applyScale();
        return 0;
    }
    case WM_SETTINGCHANGE:
        // lParam may be null; only an "intl" change rereads the settings.
        if (lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            rereadRegionalSettings();
        break;
    case WM_ACTIVATE:
        // Focus back in the field the user left, the start date at first.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // Only a child of this window is remembered, not a box or another program's window.
            if (focus != nullptr && IsChild(window_, focus))
                lastFocus_ = focus;
            return 0;
        }
        // A remembered control destroyed since then falls back to the start date.
        SetFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : start_);
        return 0;
    case WM_DESTROY:
        // The fonts go with the window.
        fonts_.release();
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null for messages before WM_NCCREATE; those go to DefWindowProcW below.
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = new MainWindow(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_CREATE) {
        self->create();
        return 0;
    }
    if (message == WM_NCDESTROY) {
        // Cleared before the delete, so any later message reaches DefWindowProcW, not a freed
        // object.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

} // namespace

HWND createMainWindow(HINSTANCE instance, int showCommand)
{
    // The date classes include the month calendar the date fields drop down.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    // The program's icon is resource 1, large and small.
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    if (RegisterClassExW(&windowClass) == 0)
        return nullptr;

    // The client area is the designed one at the monitor's resolution; the
    // frame around it is the system's.
    const POINT corner{kWindowLeft, kWindowTop};
    HMONITOR monitor = MonitorFromPoint(corner, MONITOR_DEFAULTTOPRIMARY);
    UINT dpiX = kDesignedDpi;
    UINT dpiY = kDesignedDpi;
    // Only dpiX is used; when the monitor's dpi cannot be read, the system's is taken.
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK)
        dpiX = GetDpiForSystem();
    // Both sides scaled by dpiX: at 120 dots per inch 388 becomes 485 and 302 becomes 378 after
    // rounding.
    RECT frame{0, 0, MulDiv(kClientWidth, static_cast<int>(dpiX), kDesignedDpi),
               MulDiv(kClientHeight, static_cast<int>(dpiX), kDesignedDpi)};
    // The frame for this style at that dpi is added around the client rectangle.
    AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, 0, dpiX);

    HWND window = CreateWindowExW(0, kWindowClass, toWide(desk::windowCaption()).c_str(), kWindowStyle,
                                  kWindowLeft, kWindowTop, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    // Shown only when created; null goes back to wWinMain, which then ends.
    if (window != nullptr)
        ShowWindow(window, showCommand);
    return window;
}

} // namespace srokoved::win
