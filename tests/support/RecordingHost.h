/*
 * Implements config::ConfigHost by recording each call in a public field, so a test can run
 * configuration code and then read back the count of shared-resource creations and the messages,
 * database error reports, title and library paths it received.
 */
#pragma once

#include "config/ConfigHost.h"

#include <QList>
#include <QStringList>

namespace tv::test {

// Records what the configuration asks of the program's windows.
class RecordingHost final : public config::ConfigHost
{
public:
    void createSharedResources() override { ++sharedResourcesCreated; }
    void showMessage(const QString& text) override { messages.append(text); }
    void showDatabaseError(const sql::DbErrorDialogArgs& report) override { databaseErrors.append(report); }
    QString applicationTitle() const override { return title; }
    void setApplicationTitle(const QString& t) override { title = t; }
    // Appends rather than replaces, so repeated calls show up as separate entries in call order.
    void setLibraryPath(const QString& userFolder) override { libraryPaths.append(userFolder); }

    int sharedResourcesCreated = 0;
    QStringList messages;
    QList<sql::DbErrorDialogArgs> databaseErrors;
    QString title;
    QStringList libraryPaths;
};

} // namespace tv::test
