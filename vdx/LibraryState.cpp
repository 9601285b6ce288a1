/*
 * Holds the single process-wide LibraryState, created on first use, and adopts host windows by
 * their native id.
 */
#include "LibraryState.h"

namespace tv::vdx {

LibraryState& LibraryState::instance()
{
    static LibraryState state;
    return state;
}

void LibraryState::setHostWindow(WId hostWindow)
{
    // A repeat of the current id is skipped only while that window still exists. After it closes,
    // the same id is looked up again.
    if (hostWindow == 0 || (hostWindow == m_hostId && m_host))
        return;
    if (QWidget* window = QWidget::find(hostWindow)) {
        // The top-level window of the found widget becomes the parent of later dialogs.
        m_host = window->window();
        m_hostId = hostWindow;
    }
}

} // namespace tv::vdx
