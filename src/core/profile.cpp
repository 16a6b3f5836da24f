#include "core/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

enum class LineRead { Line, End, Failed };

// One line without its line break. A line longer than kMaxLineBytes comes back cut to that
// length with *cut set, the rest of it skipped unread into memory.
LineRead nextLine(QIODevice& in, QByteArray* line, bool* cut) {
    if (in.atEnd()) return LineRead::End;
    QByteArray bytes = in.readLine(ProfileFile::kMaxLineBytes + 2);
    if (bytes.isEmpty()) return LineRead::Failed;
    const bool ended = bytes.endsWith('\n');
    if (ended) {
        bytes.chop(1);
    } else {
        for (QByteArray rest; !in.atEnd();) {
            rest = in.readLine(64 * 1024);
            if (rest.isEmpty()) return LineRead::Failed;
            if (rest.endsWith('\n')) break;
        }
    }
    if (bytes.endsWith('\r')) bytes.chop(1);
    *cut = bytes.size() > ProfileFile::kMaxLineBytes;
    if (*cut) bytes.truncate(ProfileFile::kMaxLineBytes);
    *line = std::move(bytes);
    return LineRead::Line;
}

// Walks the file's lines as text. The byte-order mark an editor may put before the first line
// is no part of it; it is handed to the visitor as the line's prefix so a copy can keep it.
template <class Visit>
LineRead forEachLine(QIODevice& in, Visit visit) {
    QByteArray raw;
    bool cut = false;
    bool first = true;
    LineRead status;
    while ((status = nextLine(in, &raw, &cut)) == LineRead::Line) {
        QByteArray prefix;
        if (first && raw.startsWith(kByteOrderMark)) {
            prefix = kByteOrderMark;
            raw.remove(0, kByteOrderMark.size());
        }
        first = false;
        if (!visit(QString::fromUtf8(raw), raw, prefix)) return LineRead::End;
    }
    return status;
}

// "[name]" -> name; anything else -> null.
QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

bool isKeyLine(const QString& line, const QString& key, QString* value) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.trimmed().startsWith(QLatin1Char(';'))) return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1);
    return true;
}

// Tab, carriage return and line feed are the only control bytes a text file holds.
std::optional<uchar> controlByte(const QByteArray& line) {
    for (const char c : line) {
        const auto b = uchar(c);
        if ((b < 0x20 && b != '\t' && b != '\r') || b == 0x7F) return b;
    }
    return std::nullopt;
}

bool isUtf8(const QByteArray& line) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(line);
    Q_UNUSED(text);
    return !decoder.hasError();
}

}  // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {}

std::optional<QString> ProfileFile::problem() const {
    const QFileInfo info(path_);
    if (!info.exists()) return std::nullopt;
    if (info.isDir()) return QStringLiteral("파일이 아니라 폴더입니다.");
    const QString tooLarge = QStringLiteral("파일이 너무 큽니다. 설정 파일은 %1 바이트를 넘을 수 없습니다.").arg(kMaxFileBytes);
    if (info.size() > kMaxFileBytes) return tooLarge;
    QFile file(path_);
    const QString unreadable = QStringLiteral("파일을 읽을 수 없습니다. 파일의 권한을 확인하여 주십시요.");
    if (!file.open(QIODevice::ReadOnly)) return unreadable;

    qint64 total = 0;
    int number = 0;
    QByteArray line;
    bool cut = false;
    LineRead status;
    while ((status = nextLine(file, &line, &cut)) == LineRead::Line) {
        ++number;
        // A device or a file that grows while it is read can hold more than its size said.
        total += line.size() + 1;
        if (total > kMaxFileBytes) return tooLarge;
        if (cut) return QStringLiteral("%1번째 줄이 너무 깁니다. 한 줄은 %2 바이트를 넘을 수 없습니다.").arg(number).arg(kMaxLineBytes);
        if (number == 1 && line.startsWith(kByteOrderMark)) line.remove(0, kByteOrderMark.size());
        if (const std::optional<uchar> b = controlByte(line))
            return QStringLiteral("%1번째 줄에 글자가 아닌 바이트(0x%2)가 있습니다.")
                .arg(number)
                .arg(uint(*b), 2, 16, QLatin1Char('0'));
        if (!isUtf8(line)) return QStringLiteral("%1번째 줄에 UTF-8이 아닌 글자가 있습니다.").arg(number);
    }
    if (status == LineRead::Failed) return unreadable;
    return std::nullopt;
}

QString ProfileFile::read(const QString& section, const QString& key, const QString& fallback) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return fallback.left(kMaxValueLength);
    bool inSection = false;
    std::optional<QString> found;
    forEachLine(file, [&](const QString& line, const QByteArray&, const QByteArray&) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            return true;
        }
        QString value;
        if (inSection && isKeyLine(line, key, &value)) found = value;
        return !found;
    });
    return found.value_or(fallback).left(kMaxValueLength);
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) {
    if (problem()) return false;
    QFile in(path_);
    const bool existing = in.exists();
    if (existing && !in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly)) return false;

    const QByteArray entry = (key + QLatin1Char('=') + value).toUtf8();
    const auto put = [&out](const QByteArray& line) {
        out.write(line);
        out.write("\r\n");
    };
    // Blank lines of the section after its last other line: a new key goes before them.
    QList<QByteArray> blanks;
    const auto putBlanks = [&] {
        for (const QByteArray& b : blanks) put(b);
        blanks.clear();
    };
    bool inSection = false;
    bool written = false;
    const LineRead status =
        !existing ? LineRead::End
                  : forEachLine(in, [&](const QString& line, const QByteArray& raw, const QByteArray& prefix) {
                        if (written) {
                            put(prefix + raw);
                            return true;
                        }
                        const QString name = sectionName(line);
                        if (!name.isNull()) {
                            if (inSection) {
                                put(entry);
                                putBlanks();
                                written = true;
                            } else {
                                inSection = name.compare(section, Qt::CaseInsensitive) == 0;
                            }
                            put(prefix + raw);
                        } else if (!inSection) {
                            put(prefix + raw);
                        } else if (isKeyLine(line, key, nullptr)) {
                            putBlanks();
                            put(entry);
                            written = true;
                        } else if (line.trimmed().isEmpty()) {
                            blanks << raw;
                        } else {
                            putBlanks();
                            put(raw);
                        }
                        return true;
                    });
    if (status == LineRead::Failed) {
        out.cancelWriting();
        return false;
    }
    if (!written) {
        if (inSection) {
            put(entry);
            putBlanks();
        } else {
            put((QLatin1Char('[') + section + QLatin1Char(']')).toUtf8());
            put(entry);
        }
    }
    return out.commit();
}
