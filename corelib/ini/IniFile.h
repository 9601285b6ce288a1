#pragma once

#include "IniDocument.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tv::ini {

// One INI file on disk with Windows private profile semantics (see
// IniDocument). Like the Windows calls, every read looks at the file as it is
// now and every write goes to disk at once, so several objects (the program
// and the forms library) can share one file. A missing file reads as
// defaults; the first write creates it (its folder must exist).
//
// On disk: written as UTF-8 with the file's own line ends kept (LF for new
// files). Files of the old Windows layout (Windows-1250, CRLF) are read as
// they are; a file that is not valid UTF-8 is taken as Windows-1250 and
// becomes UTF-8 when it is next written.
class IniFile final
{
public:
    // Settings files take kilobytes; a larger file is neither read nor rewritten.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    IniFile() = default;
    explicit IniFile(const QString& fileName);

    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    bool exists() const;

    // A missing key gives the default without its trailing blanks.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // The leading number of the value (see parseInteger); a missing or empty
    // value gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue = 0) const;
    // Any non-zero integer is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue = false) const;
    // Decimal point "."; anything else gives the default.
    double readFloat(const QString& section, const QString& key, double defaultValue = 0.0) const;

    // False when the file cannot be written or the text cannot stand in a
    // line of an INI file (see IniDocument::setValue).
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value); // "1" / "0"
    bool writeFloat(const QString& section, const QString& key, double value);

    bool deleteKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSections() const;
    QStringList readSection(const QString& section) const; // key names

    // The whole file; an empty document when it is missing, unreadable or
    // over MaxFileSize.
    IniDocument load() const;
    // The whole file before a change: false (with errorString) when it exists
    // but cannot be read or is over MaxFileSize, so that a rewrite never drops
    // what it could not see.
    bool loadForUpdate(IniDocument& doc);
    // Replaces the file with the document (see util::AtomicFile: a new file
    // renamed into place, never through a symbolic link, never in place).
    bool save(const IniDocument& document);

    // Why the last write failed.
    const QString& errorString() const { return m_error; }

    // Decodes file bytes: UTF-8 (with or without BOM), else Windows-1250.
    static QString decode(const QByteArray& bytes);

    // The Windows integer read: optional blanks and sign, then the digits up
    // to the first other character, decimal or hexadecimal after "0x" (or
    // "$", as older installations wrote); no digits read as 0.
    static int parseInteger(QStringView text);

private:
    bool modify(const std::function<bool(IniDocument&)>& change, bool createFile);

    QString m_fileName;
    QString m_error;
};

} // namespace tv::ini
