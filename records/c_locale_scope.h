#pragma once
// The C locale for this thread while the scope lasts. Libraries that print
// numbers with the C library's printf (the XLSX writer among them) would
// otherwise write the user's decimal comma into files whose format wants a
// point: a sheet then reads 1,5 as 1.

#include <locale.h>

namespace srokoved {

class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

} // namespace srokoved
