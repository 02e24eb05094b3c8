// Qt's own dialogs as the period list opens them (open, save, the summary
// of everyone, print preview and the page setup it leads to) and their
// context menus: no English word anywhere a user may read it — labels,
// buttons, tooltips, menu items, the file list's columns and cells.

#include "PeriodListWindow.h"
#include "WindowTestMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every text of a widget and its children a user can read or hear.
class ShownTexts {
public:
    // Walks the top widget and all its descendants, skipping the paper-size list, and collects
    // each readable text under a label made of the widget's class and object name.
    void addWidget(QWidget* top)
    {
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (inPaperList(widget))
                continue;
            if (widget->isWindow())
                add(widget, widget->windowTitle());
            add(widget, widget->toolTip());
            add(widget, widget->whatsThis());
            add(widget, widget->statusTip());
            add(widget, widget->accessibleName());
            add(widget, widget->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(widget, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(widget, button->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                add(widget, group->title());
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                add(widget, edit->placeholderText());
                // The standard context menu is created on demand and owned by the caller, so
                // building it here checks the right-click items of every line edit, and the
                // unique_ptr deletes it afterwards.
                const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                addActions(widget, menu->actions());
            }
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    add(widget, combo->itemText(i));
            // Only the level under the view's root index is read, which for the file view is the
            // folder being shown.
            if (auto* view = qobject_cast<QAbstractItemView*>(widget))
                addModel(widget, view->model(), view->rootIndex());
            addActions(widget, widget->actions());
        }
        // Actions owned by the dialog that no widget lists in actions() are still checked.
        QList<QAction*> actions = top->findChildren<QAction*>();
        addActions(top, actions);
    }

    // Words in Latin letters, less those of the file system and our own
    // filters, each with where it was seen.
    QStringList english(const QSet<QString>& allowed) const
    {
        // Only runs of two or more Latin letters count, so a single Latin letter never fails the
        // check.
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        QStringList found;
        for (const auto& [where, text] : texts_) {
            for (auto match = latinWord.globalMatch(text); match.hasNext();) {
                const QString word = match.next().captured();
                // The allowed words are stored in lower case, so each match is lowered before the
                // lookup.
                if (!allowed.contains(word.toLower())) {
                    // The whole text is reported once, at its first disallowed word, so the
                    // failure shows it in context.
                    found << where + QStringLiteral(": ") + text;
                    break;
                }
            }
        }
        // One text can be seen through several roles or widgets, and it is reported once.
        found.removeDuplicates();
        return found;
    }

private:
    // Paper formats keep their standard names (Letter, JIS B5), as Qt's
    // Russian translation has them.
    static bool inPaperList(const QWidget* widget)
    {
        // Walks up through the parents, so the combo box and anything beneath it are all skipped.
        for (; widget != nullptr; widget = widget->parentWidget())
            if (widget->objectName() == QStringLiteral("pageSizeCombo"))
                return true;
        return false;
    }

    void add(const QWidget* widget, const QString& text)
    {
        // Keys are named as on the keyboard: «Ctrl+Z» after a tab.
        const QString shown = text.section(u'\t', 0, 0);
        if (!shown.isEmpty())
            texts_.append({QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName(), shown});
    }

    void addActions(const QWidget* widget, const QList<QAction*>& actions)
    {
        for (const QAction* action : actions) {
            add(widget, action->text());
            add(widget, action->toolTip());
            add(widget, action->statusTip());
            add(widget, action->iconText());
            // Submenus are followed recursively and filed under the same widget.
            if (action->menu())
                addActions(widget, action->menu()->actions());
        }
    }

    void addModel(const QWidget* widget, const QAbstractItemModel* model, const QModelIndex& root)
    {
        if (model == nullptr)
            return;
        // The horizontal headers, as both display text and tooltip, come first; then every cell at
        // the root level is read in three roles.
        for (int column = 0; column < model->columnCount(root); ++column)
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                add(widget, model->headerData(column, Qt::Horizontal, role).toString());
        for (int row = 0; row < model->rowCount(root); ++row)
            for (int column = 0; column < model->columnCount(root); ++column)
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                    add(widget, model->index(row, column, root).data(role).toString());
    }

    QList<std::pair<QString, QString>> texts_;
};

// Names from the file system the dialogs show as they are, the formats
// our filters name, and what Qt's Russian translation keeps in Latin
// letters: «OK», the units «Дидо (DD)» and «Цицеро (CC)».
QSet<QString> allowedWords(const QString& folder)
{
    QSet<QString> allowed{QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("xlsx"),
                          QStringLiteral("ods"), QStringLiteral("xls"), QStringLiteral("pdf"),
                          QStringLiteral("ok"), QStringLiteral("dd"), QStringLiteral("cc")};
    // The dialogs show the names of the temporary folder, home and root as they are, so each Latin
    // run in those paths is allowed; «/home/user/tmp» would add «home», «user» and «tmp».
    for (const QString& path : {folder, QDir::homePath(), QDir::rootPath()})
        for (const QString& part : path.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
            allowed.insert(part.toLower());
    return allowed;
}

int shownFiles(const QFileDialog& dialog)
{
    // «treeView» is the file list inside Qt's own (non-native) file dialog; its row count under
    // the root index is the number of entries shown for the folder.
    const auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    return view->model()->rowCount(view->rootIndex());
}

} // namespace

// A dialog opened over the window, in the folder given.
using OpenDialog = std::function<QDialog*(QWidget*, const QString&)>;
// Registering the std::function as a metatype lets it be a column of the QTest data table.
Q_DECLARE_METATYPE(OpenDialog)

class RussianDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // A Cyrillic folder and a CSV file give the file list both a folder entry and a file entry, so
    // the texts of their cells are checked too.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("папка")));
        QFile file(folder_.filePath(QStringLiteral("таблица.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("01.01.2000;31.12.2000\n");
    }

    void noEnglishWord_data()
    {
        QTest::addColumn<OpenDialog>("open");
        // Qt's own dialog is forced so that its widgets exist in this process and can be
        // inspected.
        const auto fileDialog = [](QFileDialog::AcceptMode mode, const QString& filter) {
            return [mode, filter](QWidget* parent, const QString& folder) -> QDialog* {
                auto* dialog = new QFileDialog(parent, QStringLiteral("Файл"), folder, filter);
                dialog->setOption(QFileDialog::DontUseNativeDialog);
                dialog->setAcceptMode(mode);
                return dialog;
            };
        };
        QTest::newRow("open") << OpenDialog(fileDialog(
            QFileDialog::AcceptOpen, QStringLiteral("Таблицы (*.csv *.txt *.xlsx *.ods *.xls);;Все файлы (*)")));
        QTest::newRow("save") << OpenDialog(fileDialog(QFileDialog::AcceptSave, QStringLiteral("Таблицы CSV (*.csv)")));
        QTest::newRow("the summary of everyone")
            << OpenDialog(fileDialog(QFileDialog::AcceptSave,
                                        QStringLiteral("Книги XLSX (*.xlsx);;Таблицы CSV (*.csv)")));
        QTest::newRow("print preview") << OpenDialog([](QWidget* parent, const QString&) -> QDialog* {
            return new QPrintPreviewDialog(parent);
        });
        QTest::newRow("print") << OpenDialog([](QWidget* parent, const QString&) -> QDialog* {
            // Static, so the printer outlives every dialog that holds a pointer to it.
            static QPrinter printer;
            return new QPrintDialog(&printer, parent);
        });
        QTest::newRow("page setup") << OpenDialog([](QWidget* parent, const QString&) -> QDialog* {
            static QPrinter printer;
            return new QPageSetupDialog(&printer, parent);
        });
    }

    void noEnglishWord()
    {
        QFETCH(OpenDialog, open);
        // The window is the parent, as when the period list opens these dialogs itself.
        PeriodListWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Declared after the window, so it is destroyed first and deletes the dialog before the
        // window could delete it as a child.
        const std::unique_ptr<QDialog> dialog(open(&window, folder_.path()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The file list fills in from a thread of its own.
        if (auto* files = qobject_cast<QFileDialog*>(dialog.get()))
            QTRY_VERIFY(shownFiles(*files) > 0);
        ShownTexts texts;
        texts.addWidget(dialog.get());
        const QStringList english = texts.english(allowedWords(folder_.path()));
        // On failure every offending text is listed with its widget, one per line.
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

private:
    // Holds the folder and file whose names the file dialogs show.
    QTemporaryDir folder_;
};

SROKOVED_WINDOW_TEST_MAIN(RussianDialogsTest)

#include "russian_dialogs_test.moc"
