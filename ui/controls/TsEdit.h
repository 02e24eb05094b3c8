#pragma once
// A plain text field drawn from the skin section in its "skinSection" property.

#include <QLineEdit>

class TsEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TsEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};
