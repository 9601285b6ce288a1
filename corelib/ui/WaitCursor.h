#pragma once

#include <QtGlobal>

namespace tv::ui {

// The wait cursor for the guard's lifetime: set on construction, taken back
// on every way out. Without a GUI application it does nothing.
class WaitCursor final
{
    Q_DISABLE_COPY_MOVE(WaitCursor)

public:
    WaitCursor();
    ~WaitCursor();

private:
    bool m_set = false;
};

} // namespace tv::ui
