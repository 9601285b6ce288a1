#pragma once

namespace tv::records {

// Kinds of the multi-kind input; the ordinals are stored in record
// descriptions, so their order is fixed.
enum TMultiEditTyp
{
    meString = 0,
    meStringList = 1,
    meInteger = 2,
    meFloat = 3,
    meDate = 4,
    meDateTime = 5,
    meBool = 6,
};

} // namespace tv::records
