#pragma once

namespace tv::db {
class BrowseDataset;
}

namespace tv::app {

class TSGS;

// The "Produkt" tab: the current product's values laid out through TSGS.
class ProductInfo final
{
public:
    static constexpr int kRows = 15;

    // Sets the grid's rows and fills them from the dataset's current row
    // (empty values when the list is empty).
    static void fill(TSGS& sgs, const db::BrowseDataset& dataset);
};

} // namespace tv::app
