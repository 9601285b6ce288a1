#pragma once

#include <QtGlobal>

namespace tv::db {

class BrowseDataset;

// Holds a dataset's controls disabled for its own lifetime, so that every
// way out of a block enables them again. Left by an exception it sends no
// currentChanged: the failed step's move, if any, goes out with the next one.
class DisabledControls final
{
    Q_DISABLE_COPY_MOVE(DisabledControls)

public:
    explicit DisabledControls(BrowseDataset& dataset);
    ~DisabledControls();

private:
    BrowseDataset& m_dataset;
    int m_exceptions = 0;
};

} // namespace tv::db
