#pragma once

namespace tv::records {
class TZR_FO;
}

namespace tv::app {

// The three record descriptions of the program, filled into the shared
// description immediately before the record editor opens on it.
class RecordDescriptions final
{
public:
    RecordDescriptions() = delete;

    // A product row of p_prod.
    static void RE_Produkt(records::TZR_FO& form);
    // A comment of P_COMMENT; the editor writes ParentId into id_p on insert.
    static void RE_Comment(records::TZR_FO& form);
    // The product's metric for the effectiveness system, kept in the product row.
    static void RE_Metryka(records::TZR_FO& form);
};

} // namespace tv::app
