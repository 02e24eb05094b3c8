#pragma once
// What a result label or the status line shows, for a screen reader: the
// caption stays the accessible name («Итого») and the shown text
// («01л02м00д») becomes the accessible value, read through the text
// interface as assistive technology reads a label's text.
//
// A widget takes part by the property "shownTextIsValue" set to true.

class QWidget;

// Installs the accessibility factory once; later calls do nothing.
void exposeShownTextAsValue();

// Tells assistive technology that the widget's shown text changed.
void announceShownTextChange(QWidget* widget);
