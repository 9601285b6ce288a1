#pragma once

#include <QString>
#include <optional>

namespace tv::db {
class BrowseDataset;
}

namespace tv::app {

// The windows of other parts that the product's tabs open: the record
// editor on a comment or on the product's metric, the record editor's
// delete with its question, and a yes/no question. The program's host shows
// the real windows.
class ProductTabsHost
{
public:
    virtual ~ProductTabsHost() = default;

    // The saved record's id, or nothing when the editor did not save.
    virtual std::optional<int> editComment(db::BrowseDataset& comments, int mode) = 0;
    virtual std::optional<int> editMetric(db::BrowseDataset& products) = 0;
    // Asks and deletes the current row; true when it deleted.
    virtual bool deleteRecord(db::BrowseDataset& dataset, const QString& captionColumn,
                              const QString& table) = 0;
    virtual bool confirm(const QString& question) = 0;
};

} // namespace tv::app
