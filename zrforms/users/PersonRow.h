#pragma once

#include <QString>

namespace tv::zrforms {

// One PERSONEL row as the user windows show and edit it. pass holds the
// stored form (a hash; never a password typed in this session).
struct PersonRow
{
    int id = 0;
    QString surname;    // NAZWISKO
    QString firstName;  // IMIE
    QString function;   // FUNKCJA
    QString department; // WYDZIAL
    QString pass;       // PASS
    bool blocked = false;
    QString contacts; // KONTAKTY
    QString remarks;  // OPIS

    // surname, first name, function, department with two blanks between.
    QString details() const;
};

} // namespace tv::zrforms
