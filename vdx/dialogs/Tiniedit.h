#pragma once

#include "VdxDialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace tv::vdx {

// The INI file editor (dinieditor): the file in a coloured editor; "OK" asks
// before saving a changed text, "Anuluj" leaves the file alone.
class Tiniedit final : public VdxDialog
{
    Q_OBJECT

public:
    Tiniedit();

    void setup(const QString& caption, const QString& path, int scheme);
    bool changed() const { return m_changed; }

private:
    void confirm();

    QLabel* m_caption = nullptr;
    QLineEdit* m_pathLabel = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QString m_path;
    bool m_crlf = false;
    bool m_changed = false;
    int m_scheme = 0;
};

} // namespace tv::vdx
