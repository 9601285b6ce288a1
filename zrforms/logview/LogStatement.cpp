/*
 * Builds the log viewer's list and delete statements from one shared body, so both filter on the
 * same kind and period. Values go into the parameter list, never into the text.
 */
#include "logview/LogStatement.h"

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
LogStatement build(const QString& head, const QString& kindParam, const QString& tail,
                   const LogFilter& filter)
{
    LogStatement statement;
    statement.sql = head;
    // A kind of 0 adds no condition, so every kind matches; kind 3 adds "and TE=:te " with te
    // bound to 3.
    if (filter.kind > 0) {
        statement.sql += u"and TE=:"_s + kindParam + u' ';
        statement.params.append({kindParam, filter.kind});
    }
    statement.sql += u"and czas>= :day  and czas <= :day2 "_s + tail;
    statement.params.append({u"day"_s, filter.start});
    statement.params.append({u"day2"_s, filter.stop});
    return statement;
}
} // namespace

LogStatement LogStatement::list(const LogFilter& filter)
{
    return build(u"Select * from log1 where ID>0 "_s, u"te"_s, u"order by czas desc"_s, filter);
}

LogStatement LogStatement::remove(const LogFilter& filter)
{
    return build(u"delete from log1 where id>0 "_s, u"typ"_s, QString(), filter);
}

} // namespace tv::zrforms
