#pragma once

#include "VdxDialog.h"

namespace tv::vdx {

// About box of Daboutp: program name, version text, a notice, the maker's
// contact and web link; "plik, wersja" shows the program file's properties.
class Tdabout final : public VdxDialog
{
    Q_OBJECT

public:
    Tdabout();

    void setup(const QString& programName, const QString& version, int scheme);
    // The program file whose properties "plik, wersja" shows.
    void setProgramFile(const QString& path) { m_programFile = path; }

private:
    void showFileProperties();

    QLabel* m_name = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_notice = nullptr;
    QString m_programFile;
};

} // namespace tv::vdx
