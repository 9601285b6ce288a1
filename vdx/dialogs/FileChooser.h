#pragma once

#include <QString>

class QWidget;

namespace tv::vdx {

// Platform seam for the file choice of the library's windows. The Linux
// implementation shows QFileDialog; tests install a fake.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The file chosen to save into, or empty when the user cancelled.
    // filter is a Qt name filter ("Plik tekstowy (*.txt)").
    virtual QString saveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) = 0;

    // The chooser in use (the real one unless a test replaced it).
    static FileChooser& instance();
    // Replaces the chooser; nullptr restores the real one. Not owned.
    static void setInstance(FileChooser* chooser);
};

} // namespace tv::vdx
