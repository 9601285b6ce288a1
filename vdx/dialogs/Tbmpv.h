#pragma once

#include "VdxDialog.h"

class QScrollArea;

namespace tv::vdx {

// Picture viewer of Dbmpview: opens maximised, the picture centred in a
// scroll box; a click on the picture closes the window.
class Tbmpv final : public VdxDialog
{
    Q_OBJECT

public:
    Tbmpv();

    // False when the file is missing or holds no picture Qt can read (the
    // window then opens empty).
    bool setup(const QString& path);
    QLabel* picture() const { return m_picture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_scroll = nullptr;
    QLabel* m_picture = nullptr;
};

} // namespace tv::vdx
