/*
 * Declares the adapter that answers RecordDictionaryHook calls from a TZR_Slownik. It refers to
 * that object but does not own it, so the dictionaries must outlive it.
 */
#pragma once

#include "recordform/RecordDictionaryHook.h"

namespace tv::records {

class TZR_Slownik;

// The record editor's dictionary buttons and look-ups, answered by the dictionaries.
class SlownikRecordHook final : public RecordDictionaryHook
{
public:
    explicit SlownikRecordHook(TZR_Slownik& dictionaries) : m_dictionaries(dictionaries) {}

    QString ReadPhrase(int type, int id) override;
    QString ReadExPhrase(int type, int id) override;
    int ChooseId(int type) override;
    int ChooseExId(int type) override;
    QString CurrentText() const override;
    QString ChooseIntoEdit(int type) override;
    QString ChooseExIntoEdit(int type) override;

private:
    TZR_Slownik& m_dictionaries;
};

} // namespace tv::records
