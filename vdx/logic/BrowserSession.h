#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tv::vdx {

// Open browser tabs, read from Firefox's session store
// (<profile>/sessionstore-backups/recovery.jsonlz4). Address and title of each
// tab's current page, lower-cased as the link picker shows them.
struct BrowserTab
{
    QString address;
    QString title;

    bool operator==(const BrowserTab&) const = default;
};

class BrowserSession final
{
public:
    // A session store of a few hundred tabs decodes to a few megabytes; one
    // declaring more is refused before anything is decoded (the JSON takes
    // many times its size in memory). The file itself is smaller still.
    static constexpr qsizetype MaxDecodedSize = 8 * 1024 * 1024;
    static constexpr qint64 MaxFileSize = MaxDecodedSize;

    // The JSON inside a "mozLz40" file, or nullopt (with a message in error)
    // when the data is not one or declares more than MaxDecodedSize.
    static std::optional<QByteArray> decodeMozLz4(const QByteArray& data, QString* error = nullptr);

    // Tabs of every window of a session store's JSON; empty when unreadable.
    static QList<BrowserTab> tabsFromJson(const QByteArray& json);

    // Tabs of one session store file; empty (with a message in error) when
    // it is missing, unreadable or too large.
    static QList<BrowserTab> tabsFromFile(const QString& path, QString* error = nullptr);

    // The session stores under Firefox's profile folders (the usual one and the
    // snap package's), newest first.
    static QStringList sessionFiles(const QString& homeFolder);

    // Tabs of every profile's session store; a store that cannot be read adds
    // its message to problems and no tabs.
    static QList<BrowserTab> openTabs(const QString& homeFolder, QStringList* problems = nullptr);
};

} // namespace tv::vdx
