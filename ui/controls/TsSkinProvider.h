#pragma once
// Skins a form from the skin section "FORM" and keeps it skinned when the
// manager switches skins. The native title bar stays as it is: the provider
// adds no title text and no title buttons.

#include <QObject>
#include <QPointer>

class QWidget;
class TsSkinManager;

class TsSkinProvider : public QObject {
    Q_OBJECT
public:
    TsSkinProvider(QWidget* form, TsSkinManager* manager);

private:
    void apply();

    QPointer<QWidget> form_;
    QPointer<TsSkinManager> manager_;
};
