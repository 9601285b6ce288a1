#pragma once

#include "config/TZRConfig.h"
#include "log/TZR_Log.h"
#include "sql/TZR_DBTools.h"
#include "sql/TZR_Info.h"
#include "ui/TZR_PHTML.h"
#include "ui/TZR_Tools.h"
#include "users/TZR_Users.h"
#include "util/TKDebugLink.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tv::records {
class TZR_FO;
}

namespace tv {

// One value an editor hook hands back to the record editor.
struct HookValue
{
    std::int32_t Target = 0; // field number 1..25
    QString Type;            // "STRING", "FLOAT" or "INTEGER"; empty: unused
    QString Text;
    std::int32_t IntValue = 0;
    float FloatValue = 0.0f;
};

// The services object: every service of the core library, reached through
// one global instance. Members are created in declaration order with the
// object and never replaced; they carry their designed names.
class TVostekPlus final
{
    Q_DISABLE_COPY_MOVE(TVostekPlus)

public:
    TVostekPlus() = default;

    config::TZRConfig Config;
    users::TZR_Users Users{Config};
    ui::TZR_Tools Tools;
    sql::TZR_DBTools DBTools;
    sql::TZR_Info Info;
    ui::TZR_PHTML Html;
    log::TZR_Log Log{Config};
    util::TKDebugLink DebugLink;

    // The record description lives with the record editor (a layer above);
    // records::RecordForm() creates it and sets this on first use.
    records::TZR_FO* RecordForm = nullptr;

    // Values of the record editor.
    std::int32_t LastId = 0;
    std::int32_t ParentId = 0;
    std::array<HookValue, 25> HookValues{};
};

// The program's one services object, created on first use (at start-up) and
// kept until the process ends.
TVostekPlus& VostekPlus();

} // namespace tv
