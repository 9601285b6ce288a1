#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tv::db {
class BrowseDataset;
}

namespace tv::app {

// One product object (row of P_OBJEKT) as the editor and the store see it.
struct ObjectRecord
{
    static constexpr int kPictures = 4;

    int id = 0;
    int productId = 0;
    QString name;
    int sortWeight = 0; // ksort
    int category = 1;   // k1
    QString text;       // stxt
    std::array<QString, kPictures> captions;
    std::array<int, kPictures> photoIds{};
    bool hidePictures = false;  // no_g
    int icon = 0;               // ico
    bool hideParameters = true; // no_pw
    double perCycle = 0;        // gn
    double occ = 0;
    double ow = 0;
    double cp = 0;

    // A new object's defaults: category "Produkcja", a single space as
    // text, special parameters hidden.
    static ObjectRecord fresh(int id, int productId);
    // The current row of the object list.
    static ObjectRecord fromCurrent(const db::BrowseDataset& objects);
};

// The category names of the object list, by k1 (0..3); others show empty.
QString objectCategoryName(int category);

} // namespace tv::app
