#include "BackupSet.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv::backup {

namespace {
const QString kStampFormat = u"yyyy-MM-dd_HH-mm-ss"_s;
} // namespace

QString BackupSet::fileName(const QDateTime& stamp, bool automatic, const QString& database)
{
    return (automatic ? u"tervana-auto_"_s : u"tervana_"_s) + stamp.toString(kStampFormat) + u'_' + database +
           u".fbk"_s;
}

QList<BackupSet> BackupSet::list(const QString& folder)
{
    static const QRegularExpression pattern(
        u"^tervana(-auto)?_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})_([a-z0-9]+)\\.fbk$"_s);
    QList<BackupSet> sets;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QDateTime stamp = QDateTime::fromString(match.captured(2), kStampFormat);
        if (!stamp.isValid())
            continue;
        const bool automatic = !match.captured(1).isEmpty();
        auto it = std::find_if(sets.begin(), sets.end(), [&](const BackupSet& set) {
            return set.stamp == stamp && set.automatic == automatic;
        });
        if (it == sets.end()) {
            sets.append(BackupSet{stamp, automatic, {}});
            it = sets.end() - 1;
        }
        it->files.insert(match.captured(3), dir.filePath(name));
    }
    std::sort(sets.begin(), sets.end(),
              [](const BackupSet& a, const BackupSet& b) { return a.stamp > b.stamp; });
    return sets;
}

bool BackupSet::hasAll(const QStringList& databases) const
{
    return std::all_of(databases.begin(), databases.end(),
                       [this](const QString& database) { return files.contains(database); });
}

} // namespace tv::backup
