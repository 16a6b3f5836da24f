#pragma once
// A private-profile (.ini) file: [sections] of key=value lines. Writing a key replaces its
// value or adds the key (and the section, and the file) when missing; everything else in the
// file (other keys, their order, comments) stays as it was. Names match without regard to case.
//
// The file is read line by line and never held whole: a read costs one pass over a file that
// problem() has let through, a write one pass that copies it into its replacement.
#include <QString>
#include <optional>

class ProfileFile {
public:
    // The longest value a read returns, as the profile functions fill a 255-character buffer.
    static constexpr int kMaxValueLength = 254;
    // A settings file holds a few dozen short lines. Far beyond these it is no settings file
    // (a copy of something else, a broken disk block), and nothing in it can be trusted.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    static constexpr qint64 kMaxLineBytes = 4096;

    explicit ProfileFile(QString path);

    // Why the file cannot serve as a profile, in words for the operator: it cannot be read, it
    // is too large, it holds control bytes or bytes that are no UTF-8 text, or a line is far
    // too long. Nothing when it can, or when there is no file (a missing file reads as empty).
    std::optional<QString> problem() const;

    // The value as stored (cut to kMaxValueLength), or fallback when the key is missing.
    QString read(const QString& section, const QString& key, const QString& fallback) const;
    // False when the file has a problem (it is then left as it was) or cannot be written.
    bool write(const QString& section, const QString& key, const QString& value);

    const QString& path() const { return path_; }

private:
    QString path_;
};
