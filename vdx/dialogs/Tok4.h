#pragma once

#include "VdxDialog.h"

#include <QStringList>

class QPlainTextEdit;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Four-line message in a read-only memo (Dok4); Enter or Esc closes it.
class Tok4 final : public VdxDialog
{
    Q_OBJECT

public:
    Tok4();

    void setup(const QString& caption, const QStringList& lines, int width, int scheme);

    // One line as the memo shows it: a space, then at most 255 characters.
    static QString memoLine(const QString& line);

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    QPlainTextEdit* m_memo = nullptr;
    tv::look::XiButton* m_ok = nullptr;
};

} // namespace tv::vdx
