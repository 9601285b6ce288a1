#pragma once

#include "db/FbHandles.h"

#include <QString>

namespace tv::records {

// An entry picked in a dictionary window; id 0 and empty text when none.
struct DictionaryPick
{
    int id = 0;
    QString text;
};

// What the grouped dictionary window is told.
struct GroupedDictionaryCall
{
    QString caption;
    QString phraseTitle;
    QString initialGroup;
    QString groupTitle;
    int type = 0;
    int groupType = 0;
    bool readOnly = false;
    // The group dictionary window opened from the grouped one.
    bool groupShowPanel = false;
    bool groupShowEdit = false;
};

// The forms library's dictionary windows, on the main database's client
// handle. The program supplies the real host; without one nothing is picked.
class DictionaryHost
{
public:
    virtual ~DictionaryHost() = default;

    virtual DictionaryPick pickSimple(db::DbHandle mainDb, int type, const QString& title, bool showPanel,
                                      bool showEdit) = 0;
    virtual DictionaryPick pickGrouped(db::DbHandle mainDb, const GroupedDictionaryCall& call) = 0;
};

} // namespace tv::records
