#pragma once

#include "dictionary/DictionaryHost.h"

namespace tv::app {

// The dictionaries' windows: the forms library's QDLLSl_1 and QDLLSlEX.
class ProgramDictionaryHost final : public records::DictionaryHost
{
public:
    records::DictionaryPick pickSimple(db::DbHandle mainDb, int type, const QString& title, bool showPanel,
                                       bool showEdit) override;
    records::DictionaryPick pickGrouped(db::DbHandle mainDb,
                                        const records::GroupedDictionaryCall& call) override;
};

} // namespace tv::app
