#pragma once

#include "util/PlatformSeam.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tv::vdx {

// Platform seam for the file choice of the library's windows. The Linux
// implementation shows QFileDialog; tests install a fake.
class FileChooser : public util::PlatformSeam<FileChooser>
{
public:
    virtual ~FileChooser() = default;

    // The file chosen to save into, or empty when the user cancelled.
    // filter is a Qt name filter ("Plik tekstowy (*.txt)").
    virtual QString saveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) = 0;
    // An existing file chosen to open, starting in folder, or empty when the
    // user cancelled. The first of the name filters is selected.
    virtual QString openFileName(QWidget* owner, const QString& folder, const QStringList& nameFilters,
                                 const QString& defaultSuffix) = 0;

private:
    friend class util::PlatformSeam<FileChooser>;
    // QFileDialog.
    static FileChooser& real();
};

} // namespace tv::vdx
