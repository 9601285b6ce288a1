/*
 * Reads and writes one INI file through IniDocument, parsing the whole file again on every read
 * and rewriting it whole on every change. Reads go through load(), which gives an empty document
 * for a missing, unreadable or oversized file, so each getter falls back to its default. Writes go
 * through modify(): loadForUpdate stops when an existing file cannot be read, the change is
 * applied to the parsed document, and save replaces the file as UTF-8. m_error holds the reason of
 * the last failed write.
 */
#include "IniFile.h"

#include "text/Win1250.h"
#include "util/AtomicFile.h"
#include "util/LimitedRead.h"

#include <QDebug>
#include <QFileInfo>
#include <QStringDecoder>

namespace tv::ini {

using namespace Qt::StringLiterals;

IniFile::IniFile(const QString& fileName) : m_fileName(fileName) {}

bool IniFile::exists() const
{
    return !m_fileName.isEmpty() && QFileInfo(m_fileName).isFile();
}

QString IniFile::decode(const QByteArray& bytes)
{
    // Any invalid byte sequence sends the whole file to Windows-1250 decoding, so a file is never
    // decoded as a mix of the two.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return text::fromWin1250(bytes);
    // A leading U+FEFF is dropped so it never becomes part of the first line's text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

IniDocument IniFile::load() const
{
    if (m_fileName.isEmpty())
        return {};
    QByteArray bytes;
    QString why;
    const auto read = util::readLimited(m_fileName, MaxFileSize, bytes, &why);
    // Only an oversized file is logged; other read failures give the empty document silently.
    if (read == util::LimitedRead::TooLarge)
        qWarning().noquote() << why;
    return read == util::LimitedRead::Read ? IniDocument::parse(decode(bytes)) : IniDocument();
}

bool IniFile::save(const IniDocument& document)
{
    // AtomicFile fills m_error on failure; the old file stays as it was.
    if (!util::AtomicFile::write(m_fileName, document.toText().toUtf8(), &m_error))
        return false;
    m_error.clear();
    return true;
}

bool IniFile::loadForUpdate(IniDocument& doc)
{
    // Reset first so a failed load never leaves a stale document in the caller's hands.
    doc = {};
    const QFileInfo info(m_fileName);
    // A missing file is no error: the change starts from an empty document and save creates the
    // file.
    if (!info.exists())
        return true;
    // A file that cannot be read must not be replaced by the one new line.
    QByteArray bytes;
    // A path naming a directory, for example, is refused rather than replaced by a new file.
    if (!info.isFile()) {
        m_error = u"„%1” nie jest zwykłym plikiem"_s.arg(m_fileName);
        return false;
    }
    if (util::readLimited(m_fileName, MaxFileSize, bytes, &m_error) != util::LimitedRead::Read)
        return false;
    doc = IniDocument::parse(decode(bytes));
    return true;
}

bool IniFile::modify(const std::function<bool(IniDocument&)>& change, bool createFile)
{
    IniDocument doc;
    if (!loadForUpdate(doc))
        return false;
    // The text before the change lets an unchanged document skip the write.
    const QString before = doc.toText();
    // Only setValue can return false here, when a name or value cannot stand in one INI line; the
    // file is left untouched.
    if (!change(doc)) {
        m_error = u"not a valid INI entry"_s;
        return false;
    }
    // The first write creates the file even when nothing else changes.
    if (doc.toText() == before && (exists() || !createFile))
        return true;
    // For example, deleteKey on a missing file gives equal empty texts and createFile false, so it
    // returns true without creating the file.
    return save(doc);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    if (auto value = load().value(section, key))
        return *value;
    // Windows hands back the default without its trailing blanks.
    qsizetype end = defaultValue.size();
    // Only spaces are trimmed, not tabs: "abc  " gives "abc".
    while (end > 0 && defaultValue.at(end - 1) == u' ')
        --end;
    return defaultValue.left(end);
}

// Example: " -0x1F" skips the blank, takes the minus, switches to base 16 and reads 1 and F into
// 31, giving -31; "12abc" gives 12, "$ff" 255, "+-5" 0.
int IniFile::parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    int base = 10;
    if (text.mid(i).startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        i += 2;
    } else if (i < text.size() && text.at(i) == u'$') {
        base = 16;
        ++i;
    }
    // Unsigned arithmetic: a number too long wraps instead of overflowing.
    quint32 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && (c | 0x20) >= u'a' && (c | 0x20) <= u'f')
            digit = (c | 0x20) - u'a' + 10;
        if (digit < 0)
            break;
        value = value * quint32(base) + quint32(digit);
    }
    // Negating in unsigned keeps the wrapped bit pattern: "-5" becomes 4294967291u and then -5,
    // "4294967295" becomes -1.
    return int(negative ? 0u - value : value);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const auto text = load().value(section, key);
    // An empty value gives the default, but non-digit text such as "abc" gives 0.
    if (!text || text->isEmpty())
        return defaultValue;
    return parseInteger(*text);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // A present value "abc" reads as 0 and so false, even when the default is true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double defaultValue) const
{
    const auto text = load().value(section, key);
    if (!text)
        return defaultValue;
    bool ok = false;
    // Trailing text such as "1.5kg" or an empty value fails the conversion and gives the default.
    const double value = text->toDouble(&ok);
    return ok ? value : defaultValue;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // createFile is true, so even a write that leaves the text unchanged creates a missing file.
    return modify([&](IniDocument& doc) { return doc.setValue(section, key, value); }, true);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? u"1"_s : u"0"_s);
}

bool IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    // Up to 15 significant digits: 0.1 gives "0.1", 1e20 gives "1e+20", both read back by
    // readFloat.
    return writeString(section, key, QString::number(value, 'g', 15));
}

bool IniFile::deleteKey(const QString& section, const QString& key)
{
    return modify(
        [&](IniDocument& doc) {
            // The removal result is ignored, so deleting an absent key still succeeds.
            doc.removeKey(section, key);
            return true;
        },
        false);
}

bool IniFile::eraseSection(const QString& section)
{
    return modify(
        [&](IniDocument& doc) {
            // As in deleteKey, an absent section still counts as success and a missing file is not
            // created.
            doc.removeSection(section);
            return true;
        },
        false);
}

bool IniFile::sectionExists(const QString& section) const
{
    // Each query loads the file again, so successive calls may see different contents.
    return load().hasSection(section);
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return load().value(section, key).has_value();
}

QStringList IniFile::readSections() const
{
    return load().sections();
}

QStringList IniFile::readSection(const QString& section) const
{
    return load().keys(section);
}

} // namespace tv::ini
