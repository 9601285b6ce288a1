#pragma once

#include "dictionary/DictionaryHost.h"

#include <QString>
#include <array>

namespace tv::config {
class TZRConfig;
}

namespace tv::records {

class TMultiEdit;
class TMultiFiltr;

// The dictionaries: titles and grouping of each dictionary type, phrases read
// by id, and the pickers of the forms library's dictionary windows. Simple
// dictionaries are SLOWNIK rows of one type; a grouped dictionary's rows
// (SLOWNIKEX) carry a group taken from a simple dictionary. Reads run on the
// configuration's MainQuery; the windows on the main database's handle.
class TZR_Slownik final
{
    Q_DISABLE_COPY_MOVE(TZR_Slownik)

public:
    static constexpr int kSimpleTypes = 29;
    static constexpr int kGroupedTypes = 19;

    explicit TZR_Slownik(const config::TZRConfig& config);

    // The entry picked last: 0 and empty after a cancelled pick.
    int CurrentId = 0;
    QString CurrentText;

    // Indexed by type; index 0 and types outside the ranges are not used.
    std::array<QString, kSimpleTypes + 1> Titles{};
    std::array<QString, kGroupedTypes + 1> ExTitles{};
    std::array<QString, kGroupedTypes + 1> ExCaptions{};
    std::array<int, kGroupedTypes + 1> ExGroupTypes{};
    std::array<QString, kGroupedTypes + 1> ExInitialGroups{};
    bool AllowEdit = false;
    bool ReadOnly = false;

    // The dictionaries of this program (the data module's set-up).
    void SetProgramDictionaries();

    // FRAZA of the entry with this id and type; empty when there is none or
    // on a database error.
    QString ReadPhrase(int id, int type) const;
    QString ReadExPhrase(int id, int type) const;

    // Simple dictionaries. Choose and ChooseId offer adding and deleting
    // (unless ReadOnly); the two others are pure pickers.
    void Choose(int type, QString& text);
    int ChooseId(int type);
    // The filter takes the phrase and its id; left as it was on cancel.
    int ChooseIntoFilter(int type, TMultiFiltr& filter);
    // The edit takes the phrase; emptied on cancel.
    int ChooseIntoEdit(int type, TMultiEdit& edit);
    // The same picker for any text input (the record editor's).
    int ChooseIntoText(int type, QString& text);

    // Grouped dictionaries, with the same results as their simple twins.
    int ChooseEx(int type);
    void ChooseEx(int type, QString& text);
    int ChooseExIntoFilter(int type, TMultiFiltr& filter);
    int ChooseExIntoEdit(int type, TMultiEdit& edit);
    int ChooseExIntoText(int type, QString& text);

    // Title of a simple type; empty outside 1..29.
    QString title(int type) const;
    // The grouped window's call for a type (empty texts outside 1..19).
    GroupedDictionaryCall groupedCall(int type) const;

    void setHost(DictionaryHost* host) { m_host = host; }
    DictionaryHost* host() const { return m_host; }

private:
    const DictionaryPick& pickSimple(int type, bool withPanel);
    const DictionaryPick& pickGrouped(int type);
    const DictionaryPick& keep(const DictionaryPick& pick);
    QString readPhrase(const QString& sql, int id, int type) const;

    const config::TZRConfig& m_config;
    DictionaryHost* m_host = nullptr;
    DictionaryPick m_last;
};

} // namespace tv::records
