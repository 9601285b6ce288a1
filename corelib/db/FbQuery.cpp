/*
 * Wraps an FbStatement in a query with named parameters. setSql has parseNamedParams turn named
 * markers into positional ones, keeps one value per marker and groups markers of the same name
 * into one ParamSlot. FbParam writes into those values, exec hands values and names to the
 * statement, next fetches, and the field accessors read the statement's current row. beginFresh
 * and runFresh restart the transaction around a new statement.
 */
#include "FbQuery.h"

#include "FbBlob.h"
#include "FbConnection.h"
#include "FbError.h"
#include "FbSqlParser.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "RowCache.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

// A parameter as the caller sees it, with every marker position its name occupies.
struct ParamSlot
{
    QString name;
    QList<int> positions;
};

} // namespace

struct FbQuery::Impl
{
    Impl(FbConnection& c, FbTransaction& t) : connection(c), transaction(t), statement(c, t) {}

    FbConnection& connection;
    FbTransaction& transaction;
    FbStatement statement;
    QString sql;
    QString serverSql;
    bool paramCheck = true;
    std::vector<ParamSlot> slots;
    std::vector<QVariant> values; // one per marker
    std::vector<QString> names;   // one per marker

    QString context() const { return sql.simplified(); }
};

FbQuery::FbQuery(FbConnection& connection, FbTransaction& transaction)
    : d(std::make_unique<Impl>(connection, transaction))
{
}

FbQuery::~FbQuery() = default;

FbConnection& FbQuery::connection() const
{
    return d->connection;
}

FbTransaction& FbQuery::transaction() const
{
    return d->transaction;
}

void FbQuery::setSql(const QString& sql)
{
    d->sql = sql;
    d->slots.clear();
    FbParsedSql parsed;
    // When checking is off or holdsProcedureLanguage is true, the text goes to the server
    // unchanged and no markers are recorded.
    if (d->paramCheck && !holdsProcedureLanguage(sql))
        parsed = parseNamedParams(sql);
    else
        parsed.sql = sql;
    d->serverSql = parsed.sql;
    d->statement.setText(parsed.sql);
    // Every marker starts as an invalid variant, so values bound for earlier SQL do not carry
    // over.
    d->values.assign(size_t(parsed.names.size()), QVariant());
    d->names.assign(parsed.names.begin(), parsed.names.end());
    for (int i = 0; i < parsed.names.size(); ++i) {
        const QString& name = parsed.names[i];
        // Only non-empty names are merged: marker names X, X and an empty one give slot X at
        // positions 0 and 1, and an unnamed slot at 2.
        auto it = std::find_if(d->slots.begin(), d->slots.end(),
                               [&](const ParamSlot& s) { return !name.isEmpty() && s.name == name; });
        if (it == d->slots.end())
            d->slots.push_back(ParamSlot{name, {i}});
        else
            it->positions << i;
    }
}

const QString& FbQuery::sql() const
{
    return d->sql;
}

const QString& FbQuery::serverSql() const
{
    return d->serverSql;
}

void FbQuery::setParamCheck(bool on)
{
    d->paramCheck = on;
    // The current SQL is parsed again so the change takes effect at once.
    setSql(d->sql);
}

void FbQuery::setFetchBlobs(bool on)
{
    d->statement.setFetchBlobs(on);
}

void FbQuery::setDecodeRows(bool on)
{
    d->statement.setDecodeRows(on);
}

FbParam FbQuery::param(const QString& name)
{
    // ":id" and "ID" find the same slot; the FbParam keeps the caller's spelling for its error
    // messages.
    const QString key = name.startsWith(u':') ? name.mid(1).toUpper() : name.toUpper();
    for (const ParamSlot& slot : d->slots) {
        if (slot.name == key)
            return FbParam(*this, name, slot.positions);
    }
    throw FbError(u"Nieznany parametr: %1"_s.arg(name));
}

FbParam FbQuery::paramByIndex(int index)
{
    if (index < 0 || index >= int(d->slots.size()))
        throw FbError(u"Nieznany parametr nr %1"_s.arg(index));
    const ParamSlot& slot = d->slots[size_t(index)];
    // Unnamed slots are named by their 1-based number, so index 0 gives "1".
    return FbParam(*this, slot.name.isEmpty() ? QString::number(index + 1) : slot.name, slot.positions);
}

int FbQuery::paramCount() const
{
    return int(d->slots.size());
}

QStringList FbQuery::paramNames() const
{
    QStringList names;
    for (const ParamSlot& slot : d->slots)
        names << slot.name;
    return names;
}

bool FbQuery::hasParam(const QString& name) const
{
    const QString key = name.toUpper();
    return std::any_of(d->slots.begin(), d->slots.end(), [&](const ParamSlot& s) { return s.name == key; });
}

void FbQuery::setParamValue(const QList<int>& positions, const QVariant& value)
{
    // Positions come from this query's own slots, so they index values directly.
    for (int position : positions)
        d->values[size_t(position)] = value;
}

void FbQuery::prepare()
{
    d->statement.prepare(d->context());
}

void FbQuery::exec()
{
    d->statement.execute(d->values, d->names, d->context());
}

bool FbQuery::isOpen() const
{
    return d->statement.isOpen();
}

bool FbQuery::isSelect() const
{
    return d->statement.returnsRows();
}

bool FbQuery::eof() const
{
    return d->statement.eof();
}

bool FbQuery::next()
{
    if (d->statement.eof())
        return false;
    // A statement that is not open but not at its end holds the single row of a procedure call,
    // already read, so the query is now at its end.
    if (!d->statement.isOpen()) {
        d->statement.setEof(); // the single row of a procedure call was read
        return false;
    }
    d->statement.fetch();
    return !d->statement.eof();
}

void FbQuery::close()
{
    d->statement.closeCursor();
}

int FbQuery::rowsAffected() const
{
    return d->statement.rowsAffected();
}

QString FbQuery::plan()
{
    // Preparing first makes the plan available before any execution.
    prepare();
    return d->statement.plan();
}

int FbQuery::fieldCount() const
{
    return int(d->statement.fields().size());
}

const FbField& FbQuery::fieldInfo(int index) const
{
    return d->statement.fields().at(size_t(index));
}

const std::vector<FbField>& FbQuery::fields() const
{
    return d->statement.fields();
}

int FbQuery::fieldIndex(const QString& name) const
{
    const auto& fields = d->statement.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant FbQuery::field(int index) const
{
    const auto& row = d->statement.row();
    // Out of range returns an invalid variant, while an unknown name at 1290 throws.
    if (index < 0 || size_t(index) >= row.size())
        return {};
    return row[size_t(index)];
}

QVariant FbQuery::field(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw FbError(u"Nieznane pole: %1"_s.arg(name));
    return field(index);
}

bool FbQuery::isNull(const QString& name) const
{
    return field(name).isNull();
}

int FbQuery::asInt(const QString& name) const
{
    return field(name).toInt();
}

qint64 FbQuery::asInt64(const QString& name) const
{
    return field(name).toLongLong();
}

double FbQuery::asDouble(const QString& name) const
{
    return field(name).toDouble();
}

QString FbQuery::asString(const QString& name) const
{
    return field(name).toString();
}

QDate FbQuery::asDate(const QString& name) const
{
    const QVariant v = field(name);
    // A dialect 1 DATE arrives as QDateTime, so its date part is taken.
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDateTime FbQuery::asDateTime(const QString& name) const
{
    const QVariant v = field(name);
    // A dialect 3 DATE becomes a date-time at midnight.
    return v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

QByteArray FbQuery::asBytes(const QString& name) const
{
    return field(name).toByteArray();
}

const std::vector<QVariant>& FbQuery::row() const
{
    return d->statement.row();
}

std::vector<QVariant> FbQuery::takeRow()
{
    // Moves the row out instead of copying it, leaving the statement's row moved-from until the
    // next fetch.
    return std::move(d->statement.row());
}

void FbQuery::storeRow(RowCache& cache)
{
    // The cache gets the raw row buffer and a reader that fetches blob contents by id on this
    // query's connection and transaction.
    cache.append(d->statement.message(),
                 [this](const FbBlobId& id) { return FbBlob::read(d->connection, d->transaction, id); });
}

void FbQuery::beginFresh(const QString& sql)
{
    // Any earlier work in the transaction is rolled back, not committed, before the new statement
    // starts.
    if (d->transaction.isActive())
        d->transaction.rollback();
    d->transaction.start();
    close();
    setSql(sql);
}

// Commits when binding and execution succeed. On any exception it rolls back and throws the
// original error again.
void FbQuery::runFresh(const QString& sql, const std::function<void(FbQuery&)>& bind)
{
    try {
        beginFresh(sql);
        if (bind)
            bind(*this);
        exec();
        d->transaction.commit();
    } catch (...) {
        if (d->transaction.isActive()) {
            try {
                d->transaction.rollback();
            } catch (const FbError&) {
                // The first error is the one worth reporting.
            }
        }
        throw;
    }
}

} // namespace tv::db
