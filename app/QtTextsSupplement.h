#pragma once
// Qt's own texts that its Russian translation lacks, in Russian: installed
// after that translation, so it is asked first and answers only for these.
// Without it the file dialogs' list says «Folder» for every folder.

#include <QTranslator>

class QtTextsSupplement : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
