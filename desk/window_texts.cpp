/*
 * Assembles the window's title, caption and link texts from the version and address constants.
 */
#include "window_texts.h"

#include "srokoved_version.h"

namespace srokoved::desk {

std::string applicationTitle()
{
    return "Сроковед. " + std::string(kVersion);
}

std::string windowCaption()
{
    return applicationTitle() + "  " + std::string(kWebAddress);
}

std::string linkText()
{
    return "перейти на сайт разработчика - " + std::string(kWebUrl);
}

std::string coefficientResetText(const RegionalSettings& settings)
{
    // With "," as the separator this gives "1,0".
    return "1" + settings.decimalSeparator + "0";
}

} // namespace srokoved::desk
