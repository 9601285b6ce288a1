#pragma once

#include "TZR_FOField.h"

#include <QString>
#include <array>

namespace tv::records {

// The part of a record description that Reset returns to its defaults:
// the 25 field entries and the record-level members, in their designed order.
struct TZR_FODescription
{
    static constexpr int MaxFields = 25;

    // Field entry 1..MaxFields; any other number throws std::out_of_range.
    TZR_FOField& field(int number);
    const TZR_FOField& field(int number) const;

    std::array<TZR_FOField, MaxFields> Fields{};
    quint8 FieldCount = 0;
    QString Table = QStringLiteral("TABLE");
    QString RecordName;
    qint32 ShowHeader = 1;
    QString Header1;
    QString Header2;
    qint32 HeaderImage = 2;
    bool Memo1Used = false;
    QString Memo1Column;
    QString Memo1Caption;
    qint32 Memo1Dictionary = 0;
    qint32 Memo1MaxLength = 0;
    bool Memo2Used = false;
    QString Memo2Column;
    QString Memo2Caption;
    qint32 Memo2Dictionary = 0;
    qint32 Memo2MaxLength = 0;
    bool ExtraColumnUsed = false;
    QString ExtraColumn;
    bool Combo1Used = false;
    QString Combo1Column;
    QString Combo1Caption;
    bool Combo2Used = false;
    QString Combo2Column;
    QString Combo2Caption;
    qint32 ExtraButtonField = 0;
    QString ExtraButtonCaption;
    QString InsertColumnsTail;
    QString InsertValuesTail;
    bool ShowBrowser = false;
    quint8 BrowserUrlField = 0;
};

} // namespace tv::records
