#pragma once
// The "=" command: the coefficient tested and reset, both dates read, the
// reversed-dates warning, the period written into the result field. The
// window edge gives it the fields' texts and its message boxes.

#include "regional_settings.h"

#include <string>
#include <string_view>

namespace srokoved::desk {

enum class Field { Start, End, Coefficient, Result };
enum class BoxIcon { None, Warning };

// What the command needs of a window.
class CalculatorWindow {
public:
    virtual std::string fieldText(Field field) const = 0;
    virtual void setFieldText(Field field, std::string_view text) = 0;
    // Modal: returns once the user has closed the box.
    virtual void showMessage(BoxIcon icon, std::string_view text) = 0;
    virtual void focusField(Field field) = 0;

protected:
    ~CalculatorWindow() = default;
};

// One press. A coefficient beyond the double range or a period too large to
// compute throws CoreError on purpose: the edge hands it to the general
// error report, and the result field keeps its text.
void calculate(CalculatorWindow& window, const RegionalSettings& settings, int currentYear);

} // namespace srokoved::desk
