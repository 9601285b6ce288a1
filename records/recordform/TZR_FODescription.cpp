/*
 * Maps one-based field numbers onto Fields; std::array::at rejects numbers outside 1..MaxFields.
 */
#include "TZR_FODescription.h"

namespace tv::records {

TZR_FOField& TZR_FODescription::field(int number)
{
    return Fields.at(number - 1);
}

const TZR_FOField& TZR_FODescription::field(int number) const
{
    return Fields.at(number - 1);
}

} // namespace tv::records
