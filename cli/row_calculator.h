#pragma once
// One calculation from the texts of its fields: reads the dates and the
// coefficient strictly, and says what is wrong with each field it cannot use.

#include "coefficient_text.h"
#include "date_text.h"
#include "locale_settings.h"
#include "period.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

struct RowProblem {
    int field = 0;        // 1-based position of the field at fault
    std::string message;  // Russian, without saying where the field stands
};

struct RowResult {
    std::optional<Period> period;  // empty when a problem stopped the row
    bool reversed = false;         // start after end: a warning, the result stands
    std::vector<RowProblem> problems;
};

class RowCalculator {
public:
    RowCalculator(const RegionalSettings& settings, int currentYear);

    // An empty coefficient text means the default, 1.
    RowResult calculate(std::string_view start, std::string_view end, std::string_view coefficient) const;

private:
    RowProblem unreadableDate(int field, std::string_view name, std::string_view text) const;

    DateTextReader dates_;
    std::string decimalSeparator_;
};

} // namespace srokoved::cli
