#pragma once

class QKeyEvent;

namespace tv::vdx {

// The two keys the entry dialogs answer to (both Enter keys count as one).
enum class DialogKey
{
    Enter,
    Escape,
    Other
};

DialogKey dialogKey(const QKeyEvent* event);

} // namespace tv::vdx
