#pragma once
// Spreadsheet automation: fill a template and print it. LibreOffice does the work: printing and
// PDF export in the headless instance the terminal keeps running in the background (office.h),
// a preview in a visible instance started for it.
//
//   Spreadsheet sheet;
//   if (!sheet.open(templatePath, &error)) ...
//   sheet.setCell(2, 2, text);               // first sheet, row and column from 1, as text
//   sheet.placePicture(7, 2, image);         // fitted into the cell's (merged) area
//   if (!sheet.print(copies, target, &error)) ...
//
// The template itself is never changed: open() works on a private copy, which is never saved.
// A target that ends in ".pdf" receives one PDF file with one page per copy; any other target
// names a printer, which receives one print job per copy. Only the first sheet is printed, or
// the sheet that selectSheet() names; preview() shows it on screen instead of printing it.
//
// print() and preview() return when LibreOffice has answered. Meanwhile a notice says that the
// terminal prints (or waits for the preview) and holds off all input to the screens, while their
// timers and clocks go on.
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

class QTemporaryDir;

class Spreadsheet {
public:
    struct Cell {
        int row;
        int col;
        QString text;
    };
    struct Picture {
        int row;
        int col;
        QImage image;
    };

    // A cell address's column letters as the column number setCell takes: "A" 1, "B" 2, "AA" 27;
    // 0 for anything else.
    static int ColLetterToNumber(const QString& letters);

    Spreadsheet();
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    // Takes a private copy of the template. False, with the reason, when it cannot be read.
    bool open(const QString& templatePath, QString* error = nullptr);
    // Cells go into, and print() and preview() show, the sheet of this name instead of the first;
    // they fail when the workbook has no such sheet.
    void selectSheet(const QString& name);
    void setCell(int row, int col, const QString& text);
    void placePicture(int row, int col, const QImage& image);
    // Prints the filled sheet; nothing for copies of 0 or less. False, with the reason,
    // when nothing is open, LibreOffice or the printer is missing, or the print fails.
    bool print(int copies, const QString& target, QString* error = nullptr);
    // Shows the filled sheet in LibreOffice's print preview and returns when the user leaves it
    // (or closes the window); printing happens only if the user prints from there. False, with
    // the reason, when nothing is open, LibreOffice is missing or the sheet cannot be shown.
    bool preview(QString* error = nullptr);
    // Drops the copy and everything set; open() starts afresh.
    void close();

private:
    // Hands the job (what to do with the filled sheet) to the office, showing the notice while it
    // waits: a preview as long as the user takes, a print within the time a print takes.
    bool run(QJsonObject job, const QString& notice, QString* error);

    std::unique_ptr<QTemporaryDir> work_;
    QString workbook_;
    QString templatePath_;
    QString sheet_;
    QList<Cell> cells_;
    QList<Picture> pictures_;
};

namespace spreadsheet {

// Test hook. While scripting is on, print() records what it would print instead of starting
// LibreOffice, or fails with a queued reason.
namespace script {
struct Job {
    QString templatePath;
    QList<Spreadsheet::Cell> cells;
    QList<Spreadsheet::Picture> pictures;
    int copies;       // 1 for a preview
    QString target;   // empty for a preview
    QString sheet;    // the selected sheet; empty for the first
    bool preview;
};
void begin();
void end();
// The next print or preview fails with this reason.
void failNext(const QString& reason);
QList<Job> jobs();
// Without begin(): until end(), preview() has LibreOffice export the filled sheet into this PDF
// instead of showing it, so that a test can read what the user would have seen.
void previewInto(const QString& pdf);
}  // namespace script

}  // namespace spreadsheet
