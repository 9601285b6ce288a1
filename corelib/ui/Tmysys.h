#pragma once

#include "MysysWindow.h"
#include "sql/MysysSql.h"
#include "util/MysysUtil.h"

namespace tv::ui {

// The generic helper: formatting utilities, window placement and the
// one-statement SQL operations under one name, for a class that is handed
// one. The SQL operations keep their own member, Sql, as callers name them.
class Tmysys final : public util::MysysUtil, public MysysWindow
{
    Q_DISABLE_COPY_MOVE(Tmysys)

public:
    Tmysys() = default;

    sql::MysysSql Sql;
};

} // namespace tv::ui
