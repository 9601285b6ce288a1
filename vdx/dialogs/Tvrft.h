#pragma once

#include "VdxDialog.h"

class QTextEdit;

namespace tv::vdx {

// Rich-text viewer of dvrft (modal) and showdvrft (modeless): an RTF or plain
// text file, read-only, with "zamknij" in a strip below.
class Tvrft final : public VdxDialog
{
    Q_OBJECT

public:
    Tvrft();

    void setup(const QString& caption, const QString& path, int width, int height, int scheme);

private:
    QTextEdit* m_text = nullptr;
};

} // namespace tv::vdx
