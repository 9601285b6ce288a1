#pragma once

#include <QString>

namespace tv::records {

// What the record editor asks of the dictionaries: phrase look-ups for
// fields that store entry ids, and the pickers behind the field buttons.
// The dictionary service installs an implementation in TZR_FO::Dictionaries;
// until then fields show stored ids without a phrase and their buttons pick nothing.
class RecordDictionaryHook
{
public:
    virtual ~RecordDictionaryHook() = default;

    // Phrase of an entry of simple type n (1..99) or of grouped type n.
    virtual QString ReadPhrase(int type, int id) = 0;
    virtual QString ReadExPhrase(int type, int id) = 0;
    // The picked entry's id, 0 when nothing was picked; its phrase is then CurrentText().
    virtual int ChooseId(int type) = 0;
    virtual int ChooseExId(int type) = 0;
    virtual QString CurrentText() const = 0;
    // The picked phrase, empty when nothing was picked.
    virtual QString ChooseIntoEdit(int type) = 0;
    virtual QString ChooseExIntoEdit(int type) = 0;
};

} // namespace tv::records
