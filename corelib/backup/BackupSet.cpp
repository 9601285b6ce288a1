/*
 * Names, finds and checks backup sets. fileName and sumsName build the names that list later
 * parses back; list groups a folder's files by stamp and by whether they are automatic, and damage
 * checks one set's files against its checksum file as sumsText wrote it.
 */
#include "BackupSet.h"

#include "Checksum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv::backup {

namespace {
// Used both to write stamps and to parse them back, so the two stay consistent.
const QString kStampFormat = u"yyyy-MM-dd_HH-mm-ss"_s;
} // namespace

QString BackupSet::fileName(const QDateTime& stamp, bool automatic, const QString& database)
{
    // E.g. an automatic set of the main database gives "tervana-auto_<stamp>_tvk5.fbk".
    return (automatic ? u"tervana-auto_"_s : u"tervana_"_s) + stamp.toString(kStampFormat) + u'_' + database +
           u".fbk"_s;
}

QString BackupSet::sumsName(const QDateTime& stamp, bool automatic)
{
    return (automatic ? u"tervana-auto_"_s : u"tervana_"_s) + stamp.toString(kStampFormat) + u"_sumy.b2"_s;
}

QByteArray BackupSet::sumsText(const QList<std::pair<QString, QByteArray>>& fileHashes)
{
    QByteArray text;
    for (const auto& [file, hash] : fileHashes)
        text += hash.toHex() + "  " + QFileInfo(file).fileName().toUtf8() + '\n';
    return text;
}

QList<BackupSet> BackupSet::list(const QString& folder)
{
    // Groups: 1 the "-auto" marker, 2 the stamp, 3 the database part (lower-case letters and
    // digits only), 4 the extension.
    static const QRegularExpression pattern(
        u"^tervana(-auto)?_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})_([a-z0-9]+)\\.(fbk|b2)$"_s);
    QList<BackupSet> sets;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QDateTime stamp = QDateTime::fromString(match.captured(2), kStampFormat);
        // A name can match the pattern with an impossible stamp, such as month 13; it is skipped.
        if (!stamp.isValid())
            continue;
        const bool automatic = !match.captured(1).isEmpty();
        // A manual and an automatic set of the same second stay two sets.
        auto it = std::find_if(sets.begin(), sets.end(), [&](const BackupSet& set) {
            return set.stamp == stamp && set.automatic == automatic;
        });
        if (it == sets.end()) {
            sets.append(BackupSet{stamp, automatic, {}});
            it = sets.end() - 1;
        }
        const bool sums = match.captured(4) == u"b2";
        // A .b2 file whose part is not "sumy" is ignored.
        if (sums && match.captured(3) == u"sumy")
            it->sums = dir.filePath(name);
        else if (!sums)
            it->files.insert(match.captured(3), dir.filePath(name));
    }
    // std::sort is not stable, so sets with equal stamps come in no fixed order.
    std::sort(sets.begin(), sets.end(),
              [](const BackupSet& a, const BackupSet& b) { return a.stamp > b.stamp; });
    return sets;
}

QStringList BackupSet::allFiles() const
{
    QStringList all = files.values();
    if (!sums.isEmpty())
        all.append(sums);
    return all;
}

QString BackupSet::damage() const
{
    QFile list(sums);
    // Stops at the first problem found and returns only that one.
    if (sums.isEmpty() || !list.open(QIODevice::ReadOnly))
        return u"brak pliku sum kontrolnych kopii"_s;
    const QString folder = QFileInfo(sums).path() + u'/';
    QStringList listed;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype gap = line.indexOf("  ");
        // A line without the double space, or starting with it, has no readable sum.
        if (gap <= 0)
            return u"nieczytelny plik sum kontrolnych kopii"_s;
        const QString name = QString::fromUtf8(line.mid(gap + 2));
        listed.append(name);
        if (!QFileInfo::exists(folder + name))
            return u"brakuje pliku "_s + name;
        const std::optional<QByteArray> sum = Checksum::ofFile(folder + name);
        // Compared as text with toHex's lower-case digits, so a line written in upper case reads
        // as damaged.
        if (!sum || sum->toHex() != line.left(gap))
            return u"plik "_s + name + u" jest uszkodzony (suma kontrolna się nie zgadza)"_s;
    }
    // The reverse check: a backup file of the set that the sums file does not list.
    for (const QString& file : files) {
        if (!listed.contains(QFileInfo(file).fileName()))
            return u"plik "_s + QFileInfo(file).fileName() + u" nie należy do kopii"_s;
    }
    return {};
}

bool BackupSet::hasAll(const QStringList& databases) const
{
    // An empty list of databases gives true.
    return std::all_of(databases.begin(), databases.end(),
                       [this](const QString& database) { return files.contains(database); });
}

} // namespace tv::backup
