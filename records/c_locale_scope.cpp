/*
 * Switches this thread to a new C locale while the object lives, then restores the earlier locale
 * and frees the new one.
 */
#include "c_locale_scope.h"

namespace srokoved {

CLocaleScope::CLocaleScope()
    : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))),
      previous_(c_ != static_cast<locale_t>(nullptr) ? uselocale(c_) : static_cast<locale_t>(nullptr))
{
}

CLocaleScope::~CLocaleScope()
{
    // newlocale failed, so nothing was switched.
    if (c_ == static_cast<locale_t>(nullptr))
        return;
    uselocale(previous_);
    freelocale(c_);
}

} // namespace srokoved
