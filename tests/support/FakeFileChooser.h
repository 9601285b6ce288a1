#pragma once

#include "InstalledFake.h"
#include "dialogs/FileChooser.h"

namespace tv::test {

// Test stand-in for the dialog library's file choice: answers with a set
// file (empty: cancelled) and remembers what was asked. Installs itself for
// its lifetime.
class FakeFileChooser final : public InstalledFake<vdx::FileChooser>
{
public:
    QString saveFileName(QWidget* /*owner*/, const QString& nameFilter, const QString& defaultSuffix) override
    {
        ++calls;
        filters = QStringList{nameFilter};
        suffix = defaultSuffix;
        return answer;
    }

    QString openFileName(QWidget* /*owner*/, const QString& startFolder, const QStringList& nameFilters,
                         const QString& defaultSuffix) override
    {
        ++calls;
        folder = startFolder;
        filters = nameFilters;
        suffix = defaultSuffix;
        return answer;
    }

    QString answer;
    int calls = 0;
    QString folder;
    QStringList filters;
    QString suffix;
};

} // namespace tv::test
