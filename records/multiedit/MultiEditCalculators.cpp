/*
 * Holds one process-wide calculators pointer in a function-local static; install sets it,
 * installed reads it, it starts null and is never deleted here.
 */
#include "MultiEditCalculators.h"

namespace tv::records {

namespace {
MultiEditCalculators*& current()
{
    static MultiEditCalculators* calculators = nullptr;
    return calculators;
}
} // namespace

void MultiEditCalculators::install(MultiEditCalculators* calculators)
{
    current() = calculators;
}

MultiEditCalculators* MultiEditCalculators::installed()
{
    return current();
}

} // namespace tv::records
