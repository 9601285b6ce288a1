#include "FindSearch.h"

#include "db/BrowseDataset.h"

#include <exception>

namespace tv::records {

bool FindSearch::find(db::BrowseDataset& dataset, const FindRequest& request, bool forward)
{
    if (request.phrase.isEmpty())
        return false;
    db::LocateOptions options;
    if (request.ignoreCase)
        options |= db::LocateOption::CaseInsensitive;
    // "Similar" looks for the phrase anywhere in the value; typed "%" and "_"
    // are searched for as they are.
    if (request.mode == FindRequest::Prefix)
        options |= db::LocateOption::PartialKey;
    else if (request.mode == FindRequest::Similar)
        options |= db::LocateOption::Contains;
    try {
        return forward ? dataset.locateNext(request.column, request.phrase, options)
                       : dataset.locatePrior(request.column, request.phrase, options);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tv::records
