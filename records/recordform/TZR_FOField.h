#pragma once

#include "multiedit/TMultiEditTyp.h"

#include <QString>
#include <QtGlobal>

namespace tv::records {

// One field entry of a record description: which column it edits, how the
// editor's row shows it, and how the value travels to the statement.
struct TZR_FOField
{
    QString Column;
    QString Caption;
    QString Kind = QStringLiteral("meString");
    QString Options; // comma text of a list field
    qint32 MaxLength = 0;
    qint32 MinValue = 0;
    qint32 MaxValue = 99999;
    quint8 DefaultMode = 0; // 0 none; dates: 2 today / now, 3 empty
    QString DefaultText;
    bool DefaultBool = false;
    qint32 DefaultInt = 0;
    quint8 Dictionary = 0; // 1..99 simple type, 100 + n grouped type n
    bool DictionaryById = false;
    bool NotNull = false;
    qint32 ButtonAction = 0; // 1 web address, 2 editor hook
    qint32 ButtonParam = 0;
    bool LineBelow = false;
    QString Hint;
    QString UnitText;
    bool ListByIndex = false;
    bool RefIdField = false;
    QString RefIdColumn;
    bool UserField = false;
    QString UserIdColumn;
    QString OnText = QStringLiteral("Tak");
    QString OffText = QStringLiteral("Nie");
    qint32 Width = 0;
    bool ShowButton = true;
    bool ButtonD = true;

    // Kind compared case-insensitively; an unknown text is a text field.
    TMultiEditTyp kind() const;
    bool isText() const { return kind() == meString; }
};

} // namespace tv::records
