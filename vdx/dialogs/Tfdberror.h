#pragma once

#include "VdxDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace tv::vdx {

// The database connection error window (ddberror): what was attempted, the
// server's error text and the INI file, which can be unlocked, edited and
// saved; "Raport do pliku TXT" writes all of it to a text file for support.
class Tfdberror final : public VdxDialog
{
    Q_OBJECT

public:
    Tfdberror();

    struct Content
    {
        QString title;
        QString subtitle;
        QString iniPath;
        QString database;
        QString errorText;
    };
    void setup(const Content& content, int scheme);

    bool changed() const { return m_changed; }
    static QString missingIniText();
    static QString closingText();
    static QString saveQuestion();

private:
    void buildTop();
    void buildIniPart();
    void confirm();
    void writeReport();

    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLineEdit* m_database = nullptr;
    QLabel* m_errorText = nullptr;
    QLineEdit* m_iniLabel = nullptr;
    QCheckBox* m_unlock = nullptr;
    QPlainTextEdit* m_ini = nullptr;
    QString m_iniPath;
    bool m_iniCrlf = false;
    bool m_changed = false;
    int m_scheme = 0;
};

} // namespace tv::vdx
