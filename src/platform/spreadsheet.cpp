#include "platform/spreadsheet.h"

#include "platform/busy_notice.h"
#include "platform/office.h"
#include "platform/report_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// A print on a running LibreOffice takes a second or two, with a start of LibreOffice first some
// seconds more, on a cold machine up to a minute. A print that takes two minutes, start included,
// hangs: it fails then, and the notice no longer holds the terminal.
constexpr int kPrintTimeoutMs = 2 * 60 * 1000;

const QString kPrinting = QStringLiteral("출력 중입니다. 잠시 기다려 주십시요.");
const QString kPreviewing = QStringLiteral("미리보기를 닫으면 계속합니다.");

struct ScriptState {
    bool active = false;
    QList<spreadsheet::script::Job> jobs;
    QStringList failures;
    QString previewPdf;
};

ScriptState& scriptState() {
    static ScriptState s;
    return s;
}

bool failWith(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

int Spreadsheet::ColLetterToNumber(const QString& letters) {
    int number = 0;
    for (const QChar ch : letters.trimmed().toUpper()) {
        if (ch < QLatin1Char('A') || ch > QLatin1Char('Z') || number > 100000) return 0;
        number = number * 26 + (ch.unicode() - 'A' + 1);
    }
    return number;
}

Spreadsheet::Spreadsheet() = default;

Spreadsheet::~Spreadsheet() = default;

bool Spreadsheet::open(const QString& templatePath, QString* error) {
    close();
    const QFileInfo info(templatePath);
    if (!info.isFile() || !info.isReadable())
        return failWith(error, QStringLiteral("the template %1 is missing or unreadable").arg(templatePath));
    auto work = std::make_unique<QTemporaryDir>();
    if (!work->isValid()) return failWith(error, QStringLiteral("no room for a working copy: %1").arg(work->errorString()));
    // The copy keeps the template's suffix, by which LibreOffice knows the format.
    const QString copy = work->filePath(QStringLiteral("workbook.") + info.suffix());
    if (!QFile::copy(templatePath, copy))
        return failWith(error, QStringLiteral("cannot copy the template %1").arg(templatePath));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    work_ = std::move(work);
    workbook_ = copy;
    templatePath_ = templatePath;
    return true;
}

void Spreadsheet::selectSheet(const QString& name) { sheet_ = name; }

void Spreadsheet::setCell(int row, int col, const QString& text) { cells_.append({row, col, text}); }

void Spreadsheet::placePicture(int row, int col, const QImage& image) { pictures_.append({row, col, image}); }

void Spreadsheet::close() {
    work_.reset();
    workbook_.clear();
    templatePath_.clear();
    sheet_.clear();
    cells_.clear();
    pictures_.clear();
}

bool Spreadsheet::print(int copies, const QString& target, QString* error) {
    if (!work_) return failWith(error, QStringLiteral("no workbook is open"));
    if (copies <= 0) return true;

    ScriptState& s = scriptState();
    if (s.active) {
        if (!s.failures.isEmpty()) return failWith(error, s.failures.takeFirst());
        s.jobs.append({templatePath_, cells_, pictures_, copies, target, sheet_, false});
        return true;
    }

    QJsonObject job;
    job[QStringLiteral("copies")] = copies;
    if (report::isPdfTarget(target)) {
        job[QStringLiteral("pdf")] = QFileInfo(target).absoluteFilePath();
    } else {
        const QPrinterInfo printer = QPrinterInfo::printerInfo(target);
        if (printer.isNull()) return failWith(error, QStringLiteral("no printer named \"%1\"").arg(target));
        job[QStringLiteral("printer")] = printer.printerName();
    }
    return run(job, kPrinting, error);
}

bool Spreadsheet::preview(QString* error) {
    if (!work_) return failWith(error, QStringLiteral("no workbook is open"));

    ScriptState& s = scriptState();
    if (s.active) {
        if (!s.failures.isEmpty()) return failWith(error, s.failures.takeFirst());
        s.jobs.append({templatePath_, cells_, pictures_, 1, QString(), sheet_, true});
        return true;
    }
    if (!s.previewPdf.isEmpty())
        return run(QJsonObject{{QStringLiteral("copies"), 1}, {QStringLiteral("pdf"), QFileInfo(s.previewPdf).absoluteFilePath()}},
                   kPrinting, error);
    return run(QJsonObject{{QStringLiteral("preview"), true}}, kPreviewing, error);
}

bool Spreadsheet::run(QJsonObject job, const QString& notice, QString* error) {
    const QString pdf = job.value(QStringLiteral("pdf")).toString();
    if (!pdf.isEmpty() && !QDir().mkpath(QFileInfo(pdf).absolutePath()))
        return failWith(error, QStringLiteral("cannot create the folder of %1").arg(pdf));

    job[QStringLiteral("workbook")] = workbook_;
    if (!sheet_.isEmpty()) job[QStringLiteral("sheet")] = sheet_;

    QJsonArray cells;
    for (const Cell& c : std::as_const(cells_))
        cells.append(QJsonObject{{QStringLiteral("row"), c.row}, {QStringLiteral("col"), c.col}, {QStringLiteral("text"), c.text}});
    job[QStringLiteral("cells")] = cells;

    QJsonArray pictures;
    for (qsizetype i = 0; i < pictures_.size(); ++i) {
        const Picture& p = pictures_.at(i);
        const QString file = work_->filePath(QStringLiteral("picture%1.png").arg(i + 1));
        if (!p.image.save(file, "PNG")) return failWith(error, QStringLiteral("cannot write the picture %1").arg(file));
        pictures.append(
            QJsonObject{{QStringLiteral("row"), p.row}, {QStringLiteral("col"), p.col}, {QStringLiteral("image"), file}});
    }
    job[QStringLiteral("pictures")] = pictures;

    const busy::Notice waiting(notice);
    // The user takes the time a preview needs.
    if (job.value(QStringLiteral("preview")).toBool()) return office::run(job, -1, error);
    return office::run(job, kPrintTimeoutMs, error);
}

namespace spreadsheet::script {
void begin() {
    scriptState() = ScriptState{};
    scriptState().active = true;
}
void end() { scriptState() = ScriptState{}; }
void failNext(const QString& reason) { scriptState().failures.append(reason); }
QList<Job> jobs() { return scriptState().jobs; }
void previewInto(const QString& pdf) { scriptState().previewPdf = pdf; }
}  // namespace spreadsheet::script
