#include "DisabledControls.h"

#include "BrowseDataset.h"

#include <exception>

namespace tv::db {

DisabledControls::DisabledControls(BrowseDataset& dataset)
    : m_dataset(dataset), m_exceptions(std::uncaught_exceptions())
{
    m_dataset.disableControls();
}

DisabledControls::~DisabledControls()
{
    // A receiver that threw while an exception is already on its way would end the program.
    m_dataset.releaseControls(std::uncaught_exceptions() == m_exceptions);
}

} // namespace tv::db
