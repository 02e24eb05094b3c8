/*
 * Keeps one form skinned. As the form's child object, the provider is deleted with the form, and
 * it applies the manager's sheet once at construction and again on every skinChanged.
 */
#include "TsSkinProvider.h"

#include "TsSkinManager.h"

#include <QWidget>

TsSkinProvider::TsSkinProvider(QWidget* form, TsSkinManager* manager)
    : QObject(form), form_(form), manager_(manager)
{
    // A section the form already carries is kept; only an unset property becomes FORM.
    if (form_ != nullptr && !form_->property("skinSection").isValid())
        form_->setProperty("skinSection", QStringLiteral("FORM"));
    if (manager_ != nullptr)
        connect(manager_, &TsSkinManager::skinChanged, this, &TsSkinProvider::apply);
    apply();
}

void TsSkinProvider::apply()
{
    if (form_ != nullptr && manager_ != nullptr)
        manager_->skinWidget(form_);
}
