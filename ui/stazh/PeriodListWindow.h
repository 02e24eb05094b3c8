#pragma once
// The period-list window: a person's periods of service typed or pasted in
// a table, checked for overlaps and totalled, saved as CSV, exported to
// XLSX and PDF, printed.

#include "CountedList.h"
#include "TableRows.h"
#include "ui_PeriodListWindow.h"

#include <QMainWindow>

#include <optional>

namespace srokoved {
struct Workbook;
}

class PeriodListModel;
class TsSkinManager;

class PeriodListWindow : public QMainWindow, private Ui::PeriodListWindow {
    Q_OBJECT
public:
    explicit PeriodListWindow(QWidget* parent = nullptr);
    ~PeriodListWindow() override;

    PeriodListModel* model() const { return model_; }
    QTableView* table() const { return periodTable; }
    bool isModified() const;
    CountedList countedList() const;

    // The file operations without their dialogs. Each returns an empty text
    // on success, otherwise what went wrong, for the user.
    // A CSV table, or a workbook (XLSX, ODS, XLS, told from the content);
    // of a workbook with several sheets, `sheet` (from 0), or the one the
    // user picks when it is not given.
    QString openFile(const QString& path, std::optional<int> sheet = std::nullopt);
    QString saveFile(const QString& path);
    QString exportXlsxFile(const QString& path) const;
    // Shows its progress when it takes more than a moment; cancelled there,
    // it leaves no file, returns an empty text and says so in the status line.
    QString exportPdfFile(const QString& path);
    // Every person of the staff table last opened or pasted, as the command
    // line's summary gives them, counted by the window's settings; without
    // one, the list as it stands, as the person in the ФИО field.
    QString exportPeopleSummaryFile(const QString& path) const;
    // Opens the file and shows what went wrong, if anything.
    bool openAndReport(const QString& path);

    // The chosen rows (all of them after Ctrl+A) as tab-separated text.
    QString copiedText() const;
    // Rows from a spreadsheet, after the current row.
    void pasteText(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeColumns();
    void connectActions();
    void loadOptions();
    void applyOptions();
    void applyCountOn();
    void showCount();
    void showCurrentRowState();
    void updateTitle();
    std::optional<int> chooseSheet(const srokoved::Workbook& workbook, std::optional<int> sheet);
    struct PersonChoice {
        TableRows rows;
        bool outOfSeveral = false;  // the user picked the person
    };
    std::optional<PersonChoice> choosePerson(const TableRows& table);
    void keepTable(const TableRows& table, const QString& path);
    void focusFirstCell();
    void selectRows(int first, int count);

    void addRow();
    void deleteRows();
    void copyRows();
    void pasteRows();
    void openWithDialog();
    bool mayDiscardChanges();
    bool save();
    bool saveWithDialog();
    void exportXlsxWithDialog();
    void exportPdfWithDialog();
    void exportPeopleSummaryWithDialog();
    void printWithPreview();

    // Shows the failure, if any; true when there was none.
    bool reportFailure(const QString& failure);
    QString askForPath(const QString& caption, const QString& filter, const QString& suffix);

    TsSkinManager* skinManager_;
    PeriodListModel* model_;
    QString filePath_;
    QString savedPerson_;
    // The whole staff table, all its persons, for the summary; empty when
    // none of several persons was opened or pasted.
    TableRows lastTable_;
    QString lastTablePath_;  // empty for a paste
};
