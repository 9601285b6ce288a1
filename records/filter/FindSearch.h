#pragma once

#include <QString>

namespace tv::db {
class BrowseDataset;
}

namespace tv::records {

// One search of the find box, apart from the window.
struct FindRequest
{
    enum Mode
    {
        WholePhrase = 0, // "Szukaj całej frazy"
        Prefix = 1,      // "Szukaj części frazy (od początku)"
        Similar = 2      // "Szukaj podobnej frazy"
    };

    QString column;
    QString phrase;
    int mode = WholePhrase;
    bool ignoreCase = true;
};

class FindSearch
{
public:
    // From the current row onwards (or backwards) to the next match; the
    // current row moves there. An empty phrase does nothing. Any error of
    // the dataset counts as not found.
    static bool find(db::BrowseDataset& dataset, const FindRequest& request, bool forward);
};

} // namespace tv::records
