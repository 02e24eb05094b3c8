#include "PeriodListWindow.h"

#include "AfterColon.h"
#include "CalculationSheet.h"
#include "CellEditors.h"
#include "CopiedRows.h"
#include "DesignedFontSizes.h"
#include "FormScaling.h"
#include "PeriodListFile.h"
#include "PeriodListModel.h"
#include "PeriodTableView.h"
#include "PeopleInTable.h"
#include "PersonChooserDialog.h"
#include "ProgramSkin.h"
#include "RowFaultText.h"
#include "SheetProgressDialog.h"
#include "ShownTextAccessible.h"
#include "TableRows.h"
#include "TsSkinManager.h"
#include "TsSkinProvider.h"
#include "WindowFontFollower.h"
#include "WindowMessageBox.h"
#include "XlsxExport.h"

#include "file_kind.h"
#include "workbook_reader.h"

#include "period_words.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

const QString kLastDayIncludedKey = QStringLiteral("periodList/lastDayIncluded");
const QString kOverlapsCountOnceKey = QStringLiteral("periodList/overlapsCountOnce");
const QString kCountOnKey = QStringLiteral("periodList/countOn");
const QString kOrganisationKey = QStringLiteral("periodList/organisation");
// The window's title, and the caption of its own message boxes: the user
// sees which window asks, not the main window's program title.
const QString kWindowTitle = QStringLiteral("Стаж по периодам");
const QString kWorkbookFilter = QStringLiteral("Книги XLSX (*.xlsx)");

int column(PeriodColumn value)
{
    return static_cast<int>(value);
}

} // namespace

PeriodListWindow::PeriodListWindow(QWidget* parent)
    : QMainWindow(parent), skinManager_(new TsSkinManager(this)),
      model_(new PeriodListModel(RowReadingContext::current(), this))
{
    exposeShownTextAsValue();
    setupUi(this);
    applyDesignedFontSizes(this);
    // Before the skin, as in the main window: under a style sheet the window
    // font no longer reaches the controls.
    scaleFormToResolution(this, screen()->logicalDotsPerInch(), {});
    new WindowFontFollower(this);

    skinManager_->setSkinDirectory(TsSkinManager::defaultSkinDirectory());
    skinManager_->setSkinName(kProgramSkinName);
    new TsSkinProvider(this, skinManager_);
    titleLabel->setSkinManager(skinManager_);

    periodTable->setModel(model_);
    periodTable->setItemDelegateForColumn(column(PeriodColumn::Start),
                                          new DateCellDelegate(periodTable));
    periodTable->setItemDelegateForColumn(column(PeriodColumn::End),
                                          new DateCellDelegate(periodTable));
    periodTable->setItemDelegateForColumn(column(PeriodColumn::Coefficient),
                                          new CellEditorDelegate(periodTable));
    periodTable->setItemDelegateForColumn(column(PeriodColumn::Note),
                                          new CellEditorDelegate(periodTable));
    sizeColumns();

    connectActions();
    loadOptions();
    PeriodRow first;
    first.coefficient = defaultCoefficientText(model_->context());
    model_->resetRows({first});
    updateTitle();
    focusFirstCell();
}

// The model is a child, deleted only after this class's part of the window is
// gone; its undo stack reports "clean" while it is destroyed, which must not
// reach the slots of a window that no longer exists.
PeriodListWindow::~PeriodListWindow()
{
    model_->undoStack()->disconnect(this);
    model_->disconnect(this);
}

bool PeriodListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier && field != nullptr &&
            isAncestorOf(field))
            event->accept();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool PeriodListWindow::isModified() const
{
    return !model_->undoStack()->isClean() || personEdit->text() != savedPerson_;
}

CountedList PeriodListWindow::countedList() const
{
    return {personEdit->text(), organisationEdit->text(), model_->rows(), model_->count(), model_->rules(),
            model_->context()};
}

// Date columns hold a date and the calendar button; the note takes the rest.
void PeriodListWindow::sizeColumns()
{
    const QFontMetrics metrics(periodTable->font());
    const int padding = metrics.height() * 2;
    QHeaderView* header = periodTable->horizontalHeader();
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("00.00.0000")) + padding * 2;
    header->resizeSection(column(PeriodColumn::Start), dateWidth);
    header->resizeSection(column(PeriodColumn::End), dateWidth);
    header->resizeSection(column(PeriodColumn::UntilNow),
                          metrics.horizontalAdvance(periodColumnTitle(PeriodColumn::UntilNow)) + padding);
    header->resizeSection(column(PeriodColumn::Coefficient),
                          metrics.horizontalAdvance(periodColumnTitle(PeriodColumn::Coefficient)) + padding);
    header->resizeSection(column(PeriodColumn::Length),
                          metrics.horizontalAdvance(QStringLiteral("00л00м00д")) + padding * 2);
    header->setSectionResizeMode(column(PeriodColumn::Note), QHeaderView::Stretch);
    periodTable->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2 + 4);
}

void PeriodListWindow::connectActions()
{
    QUndoStack* undoStack = model_->undoStack();
    QAction* undo = undoStack->createUndoAction(this, QStringLiteral("&Отменить"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = undoStack->createRedoAction(this, QStringLiteral("&Повторить"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QAction* first = menuEdit->actions().value(0);
    menuEdit->insertActions(first, {undo, redo});
    menuEdit->insertSeparator(first);

    actionAddRow->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // The table's keys work wherever the focus is in the window, a check box
    // included. A text field (the ФИО field, a cell being edited) claims
    // Ctrl+V, Ctrl+C, Ctrl+A and Delete for its text before they get here.
    // Insert is claimed for them here, as the fields do not claim it.
    periodTable->addActions({actionAddRow, actionDeleteRows, actionCopy, actionPaste, actionSelectAll});
    qApp->installEventFilter(this);
    periodTable->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(actionAddRow, &QAction::triggered, this, &PeriodListWindow::addRow);
    connect(actionDeleteRows, &QAction::triggered, this, &PeriodListWindow::deleteRows);
    connect(actionCopy, &QAction::triggered, this, &PeriodListWindow::copyRows);
    connect(actionPaste, &QAction::triggered, this, &PeriodListWindow::pasteRows);
    connect(actionSelectAll, &QAction::triggered, periodTable, &QTableView::selectAll);
    connect(periodTable, &PeriodTableView::rowWantedAfterLast, this,
            [this] { model_->addRow(model_->rowCount()); });
    connect(actionOpen, &QAction::triggered, this, &PeriodListWindow::openWithDialog);
    connect(actionSave, &QAction::triggered, this, &PeriodListWindow::save);
    connect(actionSaveAs, &QAction::triggered, this, &PeriodListWindow::saveWithDialog);
    connect(actionExportXlsx, &QAction::triggered, this, &PeriodListWindow::exportXlsxWithDialog);
    connect(actionExportPdf, &QAction::triggered, this, &PeriodListWindow::exportPdfWithDialog);
    connect(actionPrint, &QAction::triggered, this, &PeriodListWindow::printWithPreview);
    connect(actionPeopleSummary, &QAction::triggered, this, &PeriodListWindow::exportPeopleSummaryWithDialog);
    connect(actionClose, &QAction::triggered, this, &QWidget::close);

    connect(model_, &PeriodListModel::counted, this, &PeriodListWindow::showCount);
    connect(periodTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PeriodListWindow::showCurrentRowState);
    connect(undoStack, &QUndoStack::cleanChanged, this, &PeriodListWindow::updateTitle);
    connect(personEdit, &QLineEdit::textChanged, this, &PeriodListWindow::updateTitle);
    connect(lastDayIncluded, &QCheckBox::toggled, this, &PeriodListWindow::applyOptions);
    connect(overlapsCountOnce, &QCheckBox::toggled, this, &PeriodListWindow::applyOptions);
    connect(countOnEdit, &QLineEdit::editingFinished, this, &PeriodListWindow::applyCountOn);
    // The clerk's organisation is the same from one person to the next.
    connect(organisationEdit, &QLineEdit::textChanged, this,
            [](const QString& text) { QSettings().setValue(kOrganisationKey, text); });
    connect(statusLine, &QStatusBar::messageChanged, this, [this] { announceShownTextChange(statusLine); });
}

void PeriodListWindow::loadOptions()
{
    const QSettings settings;
    const QSignalBlocker blockLastDay(lastDayIncluded);
    const QSignalBlocker blockOverlaps(overlapsCountOnce);
    lastDayIncluded->setChecked(settings.value(kLastDayIncludedKey, true).toBool());
    overlapsCountOnce->setChecked(settings.value(kOverlapsCountOnceKey, true).toBool());
    model_->setRules({lastDayIncluded->isChecked(), overlapsCountOnce->isChecked()});
    countOnEdit->setText(settings.value(kCountOnKey).toString());
    applyCountOn();
    const QSignalBlocker blockOrganisation(organisationEdit);
    organisationEdit->setText(settings.value(kOrganisationKey).toString());
}

// A date typed in full counts стаж on it; an empty field counts on today.
// A text that is no full date cuts nothing, and the status line says why.
void PeriodListWindow::applyCountOn()
{
    const QString typed = countOnEdit->text().trimmed();
    std::optional<srokoved::CivilDate> date;
    if (!typed.isEmpty()) {
        const srokoved::DateReading reading = readCellDateReading(typed, model_->context());
        if (reading.fault == srokoved::DateFault::None && reading.assumed == srokoved::DateAssumption::None)
            date = reading.date;
        else
            statusLine->showMessage(QStringLiteral("Стаж на дату: «%1» — не дата; считается на сегодня").arg(typed));
    }
    QSettings().setValue(kCountOnKey, typed);
    model_->setCountOn(date);
}

void PeriodListWindow::applyOptions()
{
    QSettings settings;
    settings.setValue(kLastDayIncludedKey, lastDayIncluded->isChecked());
    settings.setValue(kOverlapsCountOnceKey, overlapsCountOnce->isChecked());
    model_->setRules({lastDayIncluded->isChecked(), overlapsCountOnce->isChecked()});
}

void PeriodListWindow::showCount()
{
    const ListCount& count = model_->count();
    totalFigures->setText(totalText(count));
    totalWords->setText(count.totalOutOfRange
                            ? QString()
                            : QString::fromStdString(srokoved::periodInWords(count.total)));
    const auto typedRows = std::count_if(count.rows.cbegin(), count.rows.cend(), [](const RowCount& row) {
        return row.fault != RowFault::Blank;
    });
    countedText->setText(QStringLiteral("Учтено периодов: %1 из %2").arg(count.periodsCounted).arg(typedRows));
    overlapDaysText->setText(
        QStringLiteral("Дней в пересечениях: %1 (%2)")
            .arg(count.daysCoveredMoreThanOnce)
            .arg(model_->rules().overlapsCountOnce ? QStringLiteral("учтены один раз")
                                                   : QStringLiteral("учтены повторно")));
    for (QWidget* result : std::initializer_list<QWidget*>{totalFigures, totalWords, countedText, overlapDaysText})
        announceShownTextChange(result);
    showCurrentRowState();
}

void PeriodListWindow::showCurrentRowState()
{
    const ListCount& count = model_->count();
    const int row = periodTable->currentIndex().row();
    if (row >= 0 && row < count.rows.size()) {
        const RowCount& current = count.rows[row];
        if (current.fault != RowFault::None && current.fault != RowFault::Blank) {
            statusLine->showMessage(QStringLiteral("Строка %1 не учтена: %2")
                                       .arg(row + 1)
                                       .arg(afterColon(current.reason)));
            return;
        }
        if (current.overlapCount > 0) {
            statusLine->showMessage(
                QStringLiteral("Строка %1. %2").arg(row + 1).arg(overlapText(current)));
            return;
        }
    }
    const auto faulty = std::count_if(count.rows.cbegin(), count.rows.cend(), [](const RowCount& row) {
        return row.fault != RowFault::None && row.fault != RowFault::Blank;
    });
    if (faulty > 0)
        statusLine->showMessage(QStringLiteral("Не учтено строк с ошибками: %1").arg(faulty));
    else
        statusLine->clearMessage();
}

void PeriodListWindow::updateTitle()
{
    const QString file =
        filePath_.isEmpty() ? QString() : QStringLiteral(" — ") + QFileInfo(filePath_).fileName();
    setWindowTitle(kWindowTitle + file + QStringLiteral("[*]"));
    setWindowModified(isModified());
}

void PeriodListWindow::focusFirstCell()
{
    periodTable->setCurrentIndex(model_->index(0, column(PeriodColumn::Start)));
    periodTable->setFocus();
}

void PeriodListWindow::addRow()
{
    const int at = periodTable->currentIndex().isValid() ? periodTable->currentIndex().row() + 1
                                                          : model_->rowCount();
    model_->addRow(at);
    periodTable->setCurrentIndex(model_->index(at, column(PeriodColumn::Start)));
    periodTable->setFocus();
}

void PeriodListWindow::deleteRows()
{
    const QList<int> rows = periodTable->chosenRows();
    if (rows.isEmpty())
        return;
    model_->removeRowsAt(rows);
    const int next = std::min(rows.first(), model_->rowCount() - 1);
    if (next >= 0)
        periodTable->setCurrentIndex(model_->index(next, column(PeriodColumn::Start)));
}

QString PeriodListWindow::copiedText() const
{
    return copiedRowsText(model_->rows(), model_->count(), periodTable->chosenRows(),
                          model_->context().decimalSeparator);
}

void PeriodListWindow::copyRows()
{
    QGuiApplication::clipboard()->setText(copiedText());
}

void PeriodListWindow::pasteRows()
{
    pasteText(QGuiApplication::clipboard()->text());
}

// The rows go after the current row; a blank current row, such as the one
// a new list starts with, is replaced by them.
void PeriodListWindow::pasteText(const QString& text)
{
    const TableRows table = rowsFromTable(readTextTable(text, '\t'), model_->context());
    if (table.rows.isEmpty()) {
        statusLine->showMessage(QStringLiteral("В буфере обмена нет строк для вставки"));
        return;
    }
    const std::optional<PersonChoice> choice = choosePerson(table);
    if (!choice) {
        statusLine->showMessage(QStringLiteral("Вставка отменена: сотрудник не выбран"));
        return;
    }
    // A few rows pasted into the list leave the staff table opened before
    // as the one «Сводка по всем…» sums up; a pasted staff table takes its place.
    if (choice->outOfSeveral)
        keepTable(table, {});
    const TableRows& pasted = choice->rows;
    const QString typedPerson = personEdit->text().trimmed();
    // Someone else's rows already in the list would be summed with the
    // chosen person's into one total.
    const bool joinsOthers = choice->outOfSeveral && typedPerson != pasted.person &&
                             std::any_of(model_->rows().cbegin(), model_->rows().cend(),
                                         [](const PeriodRow& row) { return !isBlank(row); });
    const QModelIndex current = periodTable->currentIndex();
    int at = current.isValid() ? current.row() + 1 : model_->rowCount();
    QUndoStack* undoStack = model_->undoStack();
    undoStack->beginMacro(QStringLiteral("вставку строк"));
    if (current.isValid() && isBlank(model_->rows().value(current.row()))) {
        model_->removeRowsAt({current.row()});
        --at;
    }
    model_->pasteRows(at, pasted.rows);
    undoStack->endMacro();
    // A name typed already is the user's and stays; a different one chosen
    // is said. Nor is the chosen name given to rows that were not his.
    const bool namesThem = typedPerson.isEmpty() && !joinsOthers;
    if (namesThem)
        personEdit->setText(pasted.person);
    selectRows(at, static_cast<int>(pasted.rows.size()));
    QString done = QStringLiteral("Вставлено строк: %1").arg(pasted.rows.size());
    if (joinsOthers)
        done += QStringLiteral(" (%1) к прежним строкам списка: итог считает их вместе").arg(pasted.person);
    else if (choice->outOfSeveral && !typedPerson.isEmpty() && typedPerson != pasted.person)
        done += QStringLiteral(" (%1)").arg(pasted.person);
    if (choice->outOfSeveral && !namesThem && typedPerson != pasted.person)
        done += typedPerson.isEmpty() ? QStringLiteral("; поле ФИО не заполнено")
                                      : QStringLiteral("; в поле ФИО осталось «%1»").arg(typedPerson);
    if (!pasted.titleNote.isEmpty())
        done += QStringLiteral("; ") + pasted.titleNote;
    // Said once for the paste: every other two-digit year was read alike.
    if (!pasted.twoDigitYearNote.isEmpty())
        done += QStringLiteral("; ") + pasted.twoDigitYearNote;
    statusLine->showMessage(done);
}

// Exactly these rows, whatever modifier keys are still held from the
// shortcut: setCurrentIndex would add to the old selection under Ctrl or
// Shift, and a Delete after the paste would take rows that were not pasted.
void PeriodListWindow::selectRows(int first, int count)
{
    const QModelIndex start = model_->index(first, column(PeriodColumn::Start));
    const QItemSelection rows(start, model_->index(first + count - 1, kPeriodColumnCount - 1));
    periodTable->selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
    periodTable->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

// The sheet of a workbook to open: the only one, the one given, or the
// one the user picks; empty when the user cancels.
std::optional<int> PeriodListWindow::chooseSheet(const srokoved::Workbook& workbook, std::optional<int> sheet)
{
    const int count = static_cast<int>(workbook.sheets.size());
    if (count == 1)
        return 0;
    if (sheet)
        return *sheet >= 0 && *sheet < count ? sheet : std::nullopt;
    QStringList names;
    for (const srokoved::Sheet& each : workbook.sheets)
        names.append(QString::fromStdString(each.name));
    bool chosen = false;
    const QString name = QInputDialog::getItem(this, kWindowTitle, QStringLiteral("Лист книги:"), names, 0, false,
                                               &chosen);
    if (!chosen)
        return std::nullopt;
    return static_cast<int>(names.indexOf(name));
}

QString PeriodListWindow::openFile(const QString& path, std::optional<int> sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Не удалось открыть «%1»: %2").arg(path, afterColon(file.errorString()));
    const QByteArray head = file.read(static_cast<qint64>(srokoved::kFileKindHeadSize));
    const srokoved::FileKind kind = srokoved::fileKindOf(std::string_view(head.constData(), head.size()));
    TableRows opened;
    bool workbook = false;
    if (kind == srokoved::FileKind::Zip || kind == srokoved::FileKind::Ole) {
        file.close();
        const srokoved::WorkbookReading reading = srokoved::readWorkbookFile(QFile::encodeName(path).toStdString());
        if (reading.status != srokoved::WorkbookStatus::Read)
            return QStringLiteral("Не удалось открыть «%1»: %2")
                .arg(QFileInfo(path).fileName(), QString::fromStdString(reading.detail));
        const std::optional<int> chosen = chooseSheet(reading.workbook, sheet);
        if (!chosen)
            return QStringLiteral("Лист не выбран: «%1» не открыт").arg(QFileInfo(path).fileName());
        opened = periodListFromSheet(reading.workbook.sheets[static_cast<std::size_t>(*chosen)], model_->context());
        workbook = true;
    } else if (kind != srokoved::FileKind::Text) {
        return QStringLiteral("«%1» — %2, а не таблица; откройте CSV, XLSX, ODS или XLS")
            .arg(QFileInfo(path).fileName(), QString::fromUtf8(srokoved::fileKindName(kind).data(),
                                                                static_cast<qsizetype>(srokoved::fileKindName(kind).size())));
    } else {
        opened = periodListFromFileBytes(head + file.readAll(), model_->context());
    }
    if (opened.rows.isEmpty())
        return QStringLiteral("В файле «%1» нет периодов").arg(QFileInfo(path).fileName());
    const std::optional<PersonChoice> choice = choosePerson(opened);
    if (!choice)
        return QStringLiteral("Сотрудник не выбран: «%1» не открыт").arg(QFileInfo(path).fileName());
    // A file of one person is the list itself, not a staff table to sum up.
    keepTable(choice->outOfSeveral ? opened : TableRows(), path);
    model_->resetRows(choice->rows.rows);
    personEdit->setText(choice->rows.person);
    savedPerson_ = choice->rows.person;
    // Saving writes the list's own CSV form: never over the workbook it
    // came from, nor over a table of several persons, which would lose all
    // but one of them; either leaves the list without a file to save to.
    filePath_ = workbook || choice->outOfSeveral ? QString() : path;
    updateTitle();
    focusFirstCell();
    QStringList said;
    // Why «Сохранить» will ask for a name: the table holds others too.
    if (choice->outOfSeveral)
        said << QStringLiteral("Из «%1» загружены строки: %2 (%3); список сохраняется в новый файл")
                    .arg(QFileInfo(path).fileName())
                    .arg(choice->rows.rows.size())
                    .arg(choice->rows.person);
    // What the reading could not explain or had to choose, once for the file.
    for (const QString& note : {opened.encodingNote, opened.titleNote, opened.twoDigitYearNote})
        if (!note.isEmpty())
            said << note;
    if (!said.isEmpty()) {
        QString message = said.join(QStringLiteral("; "));
        message[0] = message[0].toUpper();
        statusLine->showMessage(message);
    }
    return {};
}

bool PeriodListWindow::openAndReport(const QString& path)
{
    return reportFailure(openFile(path));
}

QString PeriodListWindow::saveFile(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, afterColon(file.errorString()));
    file.write(periodListFileBytes(personEdit->text(), model_->rows(), model_->count()));
    if (!file.commit())
        return QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, afterColon(file.errorString()));
    filePath_ = path;
    savedPerson_ = personEdit->text();
    model_->undoStack()->setClean();
    updateTitle();
    return {};
}

QString PeriodListWindow::exportXlsxFile(const QString& path) const
{
    return exportXlsx(countedList(), path);
}

QString PeriodListWindow::exportPdfFile(const QString& path)
{
    SheetProgressDialog progress(QStringLiteral("Экспорт в PDF"), this);
    const PdfExport exported = exportPdf(countedList(), path, progress.progress());
    if (exported.cancelled)
        statusLine->showMessage(
            QStringLiteral("Экспорт в PDF отменён: файл «%1» не записан").arg(QFileInfo(path).fileName()));
    return exported.failure;
}

QString PeriodListWindow::exportPeopleSummaryFile(const QString& path) const
{
    if (!lastTable_.rows.isEmpty())
        return writePeopleSummary(peopleSummary(lastTable_, model_->context(), model_->rules()), path);
    // Without a staff table the list as it stands is the one person, named
    // by the ФИО field: rows typed after a paste are his too.
    TableRows list;
    list.persons.named = true;
    for (const PeriodRow& row : model_->rows())
        if (!isBlank(row)) {
            list.rows.append(row);
            list.persons.personCells.append(personEdit->text().trimmed());
        }
    if (list.rows.isEmpty())
        return QStringLiteral("Сводка по всем: в списке нет периодов; сначала откройте или вставьте таблицу сотрудников");
    return writePeopleSummary(peopleSummary(list, model_->context(), model_->rules()), path);
}

// The rows of the one person the user picks out of a table of several;
// the table as it is when it holds one person or none; nothing when the
// user cancels.
std::optional<PeriodListWindow::PersonChoice> PeriodListWindow::choosePerson(const TableRows& table)
{
    const std::vector<srokoved::PersonGroup> groups = personGroups(table);
    if (groups.size() < 2)
        return PersonChoice{table, false};
    PersonChooserDialog dialog(groups, table.persons.byNumber, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return std::nullopt;
    return PersonChoice{rowsOfPerson(table, groups[*dialog.chosen()]), true};
}

void PeriodListWindow::keepTable(const TableRows& table, const QString& path)
{
    lastTable_ = table;
    lastTablePath_ = table.rows.isEmpty() ? QString() : path;
}

void PeriodListWindow::closeEvent(QCloseEvent* event)
{
    if (mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

bool PeriodListWindow::mayDiscardChanges()
{
    if (!isModified())
        return true;
    QMessageBox box(QMessageBox::Question, kWindowTitle,
                    QStringLiteral("Список периодов изменён. Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    skinManager_->skinWidget(&box);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void PeriodListWindow::openWithDialog()
{
    if (!mayDiscardChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Открыть список периодов"), QFileInfo(filePath_).path(),
        QStringLiteral("Таблицы (*.csv *.txt *.xlsx *.ods *.xls);;Все файлы (*)"));
    if (!path.isEmpty())
        openAndReport(path);
}

bool PeriodListWindow::save()
{
    if (filePath_.isEmpty())
        return saveWithDialog();
    return reportFailure(saveFile(filePath_));
}

bool PeriodListWindow::saveWithDialog()
{
    const QString path = askForPath(QStringLiteral("Сохранить список периодов"),
                                    QStringLiteral("Таблицы CSV (*.csv)"), QStringLiteral("csv"));
    return !path.isEmpty() && reportFailure(saveFile(path));
}

void PeriodListWindow::exportXlsxWithDialog()
{
    const QString path = askForPath(QStringLiteral("Экспорт в XLSX"),
                                    kWorkbookFilter, QStringLiteral("xlsx"));
    if (!path.isEmpty())
        reportFailure(exportXlsxFile(path));
}

void PeriodListWindow::exportPdfWithDialog()
{
    const QString path = askForPath(QStringLiteral("Экспорт в PDF"),
                                    QStringLiteral("Документы PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        reportFailure(exportPdfFile(path));
}

void PeriodListWindow::exportPeopleSummaryWithDialog()
{
    const QString csvFilter = QStringLiteral("Таблицы CSV (*.csv)");
    const QString xlsxFilter = kWorkbookFilter;
    // Next to the table summed up; a pasted one has no place of its own.
    const QString summedUp = lastTable_.rows.isEmpty() ? filePath_ : lastTablePath_;
    const QFileInfo table(summedUp.isEmpty() ? QStringLiteral("стаж.csv") : summedUp);
    QString chosenFilter = xlsxFilter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сводка по всем сотрудникам"),
                                                table.path() + u'/' + table.completeBaseName() +
                                                    QStringLiteral(" — сводка.xlsx"),
                                                xlsxFilter + QStringLiteral(";;") + csvFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += chosenFilter == csvFilter ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    if (!reportFailure(exportPeopleSummaryFile(path)))
        return;
    QString done = QStringLiteral("Сводка по всем записана в «%1»").arg(QFileInfo(path).fileName());
    if (lastTable_.rows.isEmpty()) {
        done += QStringLiteral(": по списку окна, таблица сотрудников не открыта");
        if (personEdit->text().trimmed().isEmpty())
            done += QStringLiteral("; ФИО не заполнено, строка сводки без имени");
    }
    statusLine->showMessage(done);
}

void PeriodListWindow::printWithPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpSheetPrinter(&printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Расчёт стажа — предварительный просмотр"));
    const CountedList list = countedList();
    QString cancelled;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        SheetProgressDialog progress(QStringLiteral("Печать"), this);
        const SheetProgress shown = progress.progress();
        // The preview draws into pictures of its own; aborting it would tear
        // down the printer's engine. A printer is aborted while still being
        // painted, so it gets no half of the sheet when it can help it.
        const bool previewing = target->paintEngine()->type() == QPaintEngine::Picture;
        const bool done = printCalculationSheet(list, target, [&](const SheetProgressStep& step) {
            if (shown(step))
                return true;
            cancelled = previewing || target->abort()
                            ? QStringLiteral("Печать отменена")
                            : QStringLiteral("Печать прервана: на принтер переданы страниц: %1").arg(step.pages);
            return false;
        });
        if (!done)
            QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
    });
    preview.exec();
    if (!cancelled.isEmpty())
        statusLine->showMessage(cancelled);
}

bool PeriodListWindow::reportFailure(const QString& failure)
{
    if (failure.isEmpty())
        return true;
    WindowMessageBox box(QMessageBox::Warning, failure, *skinManager_, this);
    box.setWindowTitle(kWindowTitle);
    box.exec();
    return false;
}

// The file's own name with the export's suffix, next to it.
QString PeriodListWindow::askForPath(const QString& caption, const QString& filter,
                                     const QString& suffix)
{
    const QFileInfo current(filePath_.isEmpty() ? QStringLiteral("стаж.csv") : filePath_);
    const QString proposed = current.path() + u'/' + current.completeBaseName() + u'.' + suffix;
    QString path = QFileDialog::getSaveFileName(this, caption, proposed, filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}
