/*
 * Words why a coefficient was not used. A value past the double range is called too large, and one
 * that scales a period past counting gets its own sentence.
 */
#include "coefficient_problem.h"

namespace srokoved::messages {

std::string coefficientProblem(std::string_view quotedText, CoefficientFault fault)
{
    const std::string coefficient = "коэффициент " + std::string(quotedText);
    // Every other fault, None included, is worded as "not a number".
    if (fault == CoefficientFault::BeyondDoubleRange)
        return coefficient + " слишком велик";
    return coefficient + " не является числом";
}

std::string coefficientTooLargeForPeriod(std::string_view quotedText)
{
    return "коэффициент " + std::string(quotedText) + ": срок с таким коэффициентом слишком велик для расчёта";
}

} // namespace srokoved::messages
