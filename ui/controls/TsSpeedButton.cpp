/*
 * Shows text only and stays out of the focus chain.
 */
#include "TsSpeedButton.h"

TsSpeedButton::TsSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}
