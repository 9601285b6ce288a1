#pragma once

#include "config/TZRConfig.h"
#include "dictionary/SlownikRecordHook.h"
#include "dictionary/TZR_Slownik.h"
#include "files/TZR_File.h"
#include "filter/TZR_Filtry.h"
#include "log/TZR_Log.h"
#include "photo/TZR_FOTO.h"
#include "recordedit/TZR_FO.h"
#include "sql/TZR_DBTools.h"
#include "sql/TZR_Info.h"
#include "ui/TZR_PHTML.h"
#include "ui/TZR_Tools.h"
#include "users/TZR_Users.h"
#include "util/TKDebugLink.h"

#include <cstdint>
#include <type_traits>

namespace tv {

// The services object: every service of the core library under one roof.
// The program creates one and hands it to the classes that need it; tests
// build their own. Members are created in declaration order with the object
// and never replaced; they carry their designed names. Neither copied nor
// moved: the record form holds references to its neighbours.
class TVostekPlus final
{
public:
    TVostekPlus();

    config::TZRConfig Config;
    records::TZR_Slownik Dictionaries{Config};
    users::TZR_Users Users{Config};
    // Reads ParentId and HookValues below through references; neither is
    // touched while the members are created.
    records::TZR_FO RecordForm{Config, Users, ParentId, HookValues};
    records::TZR_Filtry Filters{Config};
    ui::TZR_Tools Tools;
    sql::TZR_DBTools DBTools;
    sql::TZR_Info Info;
    ui::TZR_PHTML Html;
    log::TZR_Log Log{Config};
    util::TKDebugLink DebugLink;
    records::TZR_FOTO Photos{Config};
    records::TZR_File Files{Config};

    // Values of the record editor: set by a caller before adding a child
    // record, and filled by an installed editor hook.
    std::int32_t ParentId = 0;
    records::HookValueTable HookValues{};

private:
    // The record editor's dictionary buttons go through Dictionaries.
    records::SlownikRecordHook m_recordDictionaries{Dictionaries};
};

static_assert(!std::is_copy_constructible_v<TVostekPlus> && !std::is_move_constructible_v<TVostekPlus>);

} // namespace tv
