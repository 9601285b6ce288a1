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
    // Session stores are a few megabytes; anything claiming more is refused.
    static constexpr qsizetype MaxDecodedSize = 256 * 1024 * 1024;

    // The JSON inside a "mozLz40" file, or nullopt when the data is not one.
    static std::optional<QByteArray> decodeMozLz4(const QByteArray& data);

    // Tabs of every window of a session store's JSON; empty when unreadable.
    static QList<BrowserTab> tabsFromJson(const QByteArray& json);

    // Tabs of one session store file; empty when it is missing or unreadable.
    static QList<BrowserTab> tabsFromFile(const QString& path);

    // The session stores under Firefox's profile folders (the usual one and the
    // snap package's), newest first.
    static QStringList sessionFiles(const QString& homeFolder);

    // Tabs of every profile's session store.
    static QList<BrowserTab> openTabs(const QString& homeFolder);
};

} // namespace tv::vdx
