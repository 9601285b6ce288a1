#include "TVostekPlus.h"

namespace tv {

TVostekPlus::TVostekPlus()
{
    RecordForm.Dictionaries = &m_recordDictionaries;
}

} // namespace tv
