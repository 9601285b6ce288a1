/*
 * Keeps one process-wide pickers pointer in a function-local static; install replaces it, null
 * clears it, and nothing is deleted.
 */
#include "MultiEditPickers.h"

namespace tv::records {

namespace {
MultiEditPickers*& current()
{
    static MultiEditPickers* pickers = nullptr;
    return pickers;
}
} // namespace

void MultiEditPickers::install(MultiEditPickers* pickers)
{
    current() = pickers;
}

MultiEditPickers* MultiEditPickers::installed()
{
    return current();
}

} // namespace tv::records
