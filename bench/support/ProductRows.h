#pragma once

namespace tv::db {
class FbConnection;
} // namespace tv::db

namespace tv::bench {

// Fills P_PROD of a main database: ids 1..listed are products the list shows,
// followed by a tenth as many archived ones that it leaves out.
void fillProducts(db::FbConnection& connection, int listed);

} // namespace tv::bench
