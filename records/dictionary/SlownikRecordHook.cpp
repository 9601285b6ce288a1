/*
 * Forwards each record-editor request to TZR_Slownik and keeps no state of its own.
 */
#include "SlownikRecordHook.h"

#include "TZR_Slownik.h"

namespace tv::records {

QString SlownikRecordHook::ReadPhrase(int type, int id)
{
    // The hook takes the type first, the dictionaries take the id first, so the order is swapped
    // here.
    return m_dictionaries.ReadPhrase(id, type);
}

QString SlownikRecordHook::ReadExPhrase(int type, int id)
{
    return m_dictionaries.ReadExPhrase(id, type);
}

int SlownikRecordHook::ChooseId(int type)
{
    return m_dictionaries.ChooseId(type);
}

int SlownikRecordHook::ChooseExId(int type)
{
    return m_dictionaries.ChooseEx(type);
}

QString SlownikRecordHook::CurrentText() const
{
    return m_dictionaries.CurrentText;
}

QString SlownikRecordHook::ChooseIntoEdit(int type)
{
    QString text;
    // The picked id is dropped; on cancel the text comes back empty.
    m_dictionaries.ChooseIntoText(type, text);
    return text;
}

QString SlownikRecordHook::ChooseExIntoEdit(int type)
{
    QString text;
    m_dictionaries.ChooseExIntoText(type, text);
    return text;
}

} // namespace tv::records
