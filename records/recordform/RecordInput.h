#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace tv::records {

// What one row of the editor holds when OK is pressed.
struct RecordFieldInput
{
    QString text; // the shown text (text and list kinds)
    qint32 intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    double dateValue = 0.0; // day count of the date and date-time kinds; 0 is empty
    int listIndex = 0;
    int rangeError = 0;   // -1 while a number lies outside its bounds
    int dictionaryId = 0; // of a DictionaryById field
    int reference = 0;    // of a RefIdField field
    int userId = 0;       // of a UserField field
};

// The whole input of the editor, fields numbered 1..25 at index 0..24.
struct RecordInput
{
    std::array<RecordFieldInput, 25> fields{};
    QString memo1;
    QString memo2;
    int combo1 = 0;
    int combo2 = 0;

    RecordFieldInput& field(int number) { return fields.at(number - 1); }
    const RecordFieldInput& field(int number) const { return fields.at(number - 1); }
};

} // namespace tv::records
