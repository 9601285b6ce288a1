#pragma once

#include <QString>
#include <QStringList>

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class FbQuery;
} // namespace tv::db

namespace tv::app {

// What the link editor gives back.
struct LinkInput
{
    QString nazwa;
    QString uwagi;
    QString link;
    int alevel = 0;
};

// The links of the current product: the list for the user's access level,
// saving an added or edited link, and opening one. Saves run on the caller's
// query; a refused save throws db::FbError after its rollback.
class LinkList final
{
public:
    static constexpr int kLogKind = 4;
    static constexpr int kOpenWaitSteps = 20;

    LinkList(TVostekPlus& services, db::BrowseDataset& dataset, db::FbQuery& query);

    // The statement's lines for a user of access level 0, 1 or 2.
    static QStringList listLines(int level);
    // Re-reads the product's links (sort_link).
    void sort_link(int productId, int level);
    // Inserts and answers the new link's id.
    int insert(int productId, const LinkInput& input);
    void update(int id, const LinkInput& input);
    // The current row as the editor shows it.
    LinkInput current() const;
    // Hands the current link to the desktop's opener, waits two seconds and
    // logs it; false when the link is empty.
    bool open();
    // The text after the last backslash or colon ("Otwarcie pliku ...").
    static QString fileNamePart(const QString& link);

private:
    TVostekPlus& m_services;
    db::BrowseDataset& m_dataset;
    db::FbQuery& m_query;
};

} // namespace tv::app
