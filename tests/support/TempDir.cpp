/*
 * Wraps a QTemporaryDir under the system temporary folder, building paths with a trailing slash
 * and writing test files beneath it.
 */
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tv::test {

TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/tervana-test-XXXXXX")) {}

QString TempDir::path() const
{
    return m_dir.path() + u'/';
}

QString TempDir::filePath(const QString& name) const
{
    return path() + name;
}

QString TempDir::writeFile(const QString& name, const QByteArray& content) const
{
    const QString full = filePath(name);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A failed open or a short write returns an empty string instead of the path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return {};
    return full;
}

} // namespace tv::test
