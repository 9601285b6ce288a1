/*
 * Keeps the event-log kinds with their colours, writes each event as a row of log1 through the
 * configuration's main query, and builds the record the host's viewer opens. Write reports the
 * line to the hook before and independently of the insert.
 */
#include "TZR_Log.h"

#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"

using namespace Qt::StringLiterals;

namespace tv::log {

TZR_Log::TZR_Log(config::TZRConfig& config) : m_config(config) {}

void TZR_Log::Write(int kind, const QString& user, const QString& event)
{
    // The hook sees the line even when there is no MainQuery or the insert fails, truncated like
    // the stored row.
    if (m_written)
        m_written(QString::number(kind) + u' ' + user.left(kUserLength) + u": "_s + event.left(kEventLength));
    // Without a main query the event is dropped silently.
    if (!m_config.MainQuery)
        return;
    try {
        m_config.MainQuery->runFresh(u"Insert into log1 ( te,usr,ev) Values ( :te,:usr,:ev)"_s,
                                     [&](db::FbQuery& q) {
                                         q.param(u"te"_s).setInt(kind);
                                         q.param(u"usr"_s).setString(user.left(kUserLength));
                                         q.param(u"ev"_s).setString(event.left(kEventLength));
                                     });
    } catch (const db::FbError&) {
        // runFresh has rolled back; a lost log line never stops the user's work.
    }
}

void TZR_Log::SetKind(int kind, const QString& name, quint32 colour, quint32 textColour)
{
    // Kinds outside 1..20 are ignored without notice.
    if (kind < 1 || kind > kMaxKinds)
        return;
    const auto i = std::size_t(kind - 1);
    KindNames[i] = name;
    KindColours[i] = colour;
    KindTextColours[i] = textColour;
    // The count is the highest kind set, not how many: SetKind(5) alone gives KindCount 5 with
    // kinds 1..4 empty.
    KindCount = qMax(KindCount, kind);
}

void TZR_Log::SetProgramKinds()
{
    SetKind(1, u"Logowanie do systemu"_s, 0xD2FFD2);
    SetKind(2, u"Edycja tabel produktu"_s, 0xBFDFFF);
    SetKind(3, u"Edycja plików i linków"_s, 0xC6FFFF);
    SetKind(4, u"Operacje na plikach"_s, 0xC4C4FF);
    SetKind(5, u"Kasowanie komentarzy"_s, 0x6969FF);
}

LogViewerRecord TZR_Log::ViewerRecord() const
{
    LogViewerRecord record;
    record.title = ViewerTitle;
    // KindCount is public, so it is clamped: 25 gives 20 entries, a negative value none.
    record.kindCount = qBound(0, KindCount, kMaxKinds);
    for (int i = 0; i < record.kindCount; ++i) {
        const auto k = std::size_t(i);
        record.kindNames[k] = KindNames[k];
        record.kindColours[k] = KindColours[k];
        record.kindTextColours[k] = KindTextColours[k];
    }
    return record;
}

void TZR_Log::ShowViewer(bool allowDelete)
{
    if (m_host)
        m_host->showViewer(m_config.MainDb ? m_config.MainDb->handle() : 0, ViewerRecord(), allowDelete);
}

} // namespace tv::log
