#include "FbQuery.h"

#include "FbBlob.h"
#include "FbConnection.h"
#include "FbError.h"
#include "FbSqlParser.h"
#include "FbSqlda.h"
#include "FbTransaction.h"
#include "FbValueCodec.h"

#include "text/Win1250.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

struct ParamSlot
{
    QString name;
    QList<int> positions;
};

int readInt(const char* p, int length)
{
    return int(isc_vax_integer(p, short(length)));
}

} // namespace

struct FbQuery::Impl
{
    Impl(FbConnection& c, FbTransaction& t)
        : connection(c)
        , transaction(t)
    {
    }

    FbConnection& connection;
    FbTransaction& transaction;
    QString sql;
    QString serverSql;
    bool paramCheck = true;
    bool fetchBlobs = true;
    std::vector<ParamSlot> slots;
    std::vector<QVariant> values; // one per marker

    isc_stmt_handle statement = 0;
    quint64 generation = 0;
    bool prepared = false;
    int statementType = 0;
    FbSqlda in;
    FbSqlda out;
    std::vector<short> inTypes; // types as the server described them
    std::vector<QByteArray> inStorage;
    std::vector<short> inNulls;
    std::vector<FbField> fields;
    bool open = false;
    bool eof = true;
    std::vector<QVariant> row;

    void check(const ISC_STATUS* status, const QString& context = {})
    {
        // A lost connection changes its generation, so this statement is known dead.
        connection.checkStatus(status, context);
    }

    void forgetStatement()
    {
        statement = 0;
        prepared = false;
        open = false;
        eof = true;
    }

    bool statementAlive() const { return statement != 0 && generation == connection.generation(); }

    void freeStatement(unsigned short option)
    {
        if (!statementAlive()) {
            if (option == DSQL_drop)
                forgetStatement();
            return;
        }
        ISC_STATUS_ARRAY status{};
        isc_dsql_free_statement(status, &statement, option);
        if (option == DSQL_drop)
            forgetStatement();
    }

    void closeCursor()
    {
        if (open)
            freeStatement(DSQL_close);
        open = false;
        eof = true;
    }

    bool returnsRows() const
    {
        return statementType == isc_info_sql_stmt_select || statementType == isc_info_sql_stmt_select_for_upd;
    }

    void requireTransaction()
    {
        if (!transaction.isActive())
            throw FbError(u"Transakcja nie jest aktywna."_s);
        transaction.touch();
    }

    void prepare();
    void readStatementType();
    void bind();
    void fetch();
};

void FbQuery::Impl::prepare()
{
    if (prepared && statementAlive())
        return;
    if (!connection.isConnected())
        throw FbError(u"Brak połączenia z bazą danych."_s);
    requireTransaction();
    if (!statementAlive()) {
        statement = 0;
        ISC_STATUS_ARRAY status{};
        isc_dsql_allocate_statement(status, connection.handlePtr(), &statement);
        check(status);
        generation = connection.generation();
    }
    std::optional<QByteArray> text = text::toWin1250(serverSql);
    if (!text)
        throw FbError::unencodable(u"SQL"_s, serverSql);

    ISC_STATUS_ARRAY status{};
    out.reserve(16);
    isc_dsql_prepare(status, transaction.handlePtr(), &statement, 0, text->constData(),
                     static_cast<unsigned short>(connection.dialect()), out.get());
    check(status, sql.simplified());
    if (out.count() > out.capacity()) {
        const int count = out.count();
        out.reserve(count);
        isc_dsql_describe(status, &statement, SQLDA_VERSION1, out.get());
        check(status);
    }
    out.allocateData();
    fields.clear();
    for (int i = 0; i < out.count(); ++i)
        fields.push_back(codec::describe(out.var(i)));

    in.reserve(int(values.size()));
    isc_dsql_describe_bind(status, &statement, SQLDA_VERSION1, in.get());
    check(status);
    if (in.count() > in.capacity()) {
        const int count = in.count();
        in.reserve(count);
        isc_dsql_describe_bind(status, &statement, SQLDA_VERSION1, in.get());
        check(status);
    }
    inTypes.clear();
    for (int i = 0; i < in.count(); ++i)
        inTypes.push_back(in.var(i).sqltype);
    readStatementType();
    prepared = true;
}

void FbQuery::Impl::readStatementType()
{
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16]{};
    ISC_STATUS_ARRAY status{};
    isc_dsql_sql_info(status, &statement, sizeof items, items, sizeof buffer, buffer);
    check(status);
    statementType = buffer[0] == isc_info_sql_stmt_type ? readInt(buffer + 3, readInt(buffer + 1, 2)) : 0;
}

void FbQuery::Impl::bind()
{
    const int count = in.count();
    if (count != int(values.size()))
        throw FbError(u"Polecenie ma %1 parametrów, a podano %2."_s.arg(count).arg(values.size()));
    inStorage.resize(size_t(count));
    inNulls.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        XSQLVAR& var = in.var(i);
        var.sqltype = inTypes[size_t(i)];
        QString name;
        for (const ParamSlot& slot : slots) {
            if (slot.positions.contains(i))
                name = slot.name;
        }
        codec::encode(var, inTypes[size_t(i)], values[size_t(i)], name.isEmpty() ? QString::number(i + 1) : name,
                      inStorage[size_t(i)], inNulls[size_t(i)], connection, transaction);
    }
}

void FbQuery::Impl::fetch()
{
    ISC_STATUS_ARRAY status{};
    const ISC_STATUS rc = isc_dsql_fetch(status, &statement, SQLDA_VERSION1, out.get());
    if (rc == 100) {
        eof = true;
        row.clear();
        return;
    }
    check(status);
    eof = false;
    row.resize(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        row[i] = codec::decode(out.var(int(i)), fields[i].type, connection, transaction, fetchBlobs);
}

FbQuery::FbQuery(FbConnection& connection, FbTransaction& transaction)
    : d(std::make_unique<Impl>(connection, transaction))
{
}

FbQuery::~FbQuery()
{
    d->freeStatement(DSQL_drop);
}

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
    close();
    if (d->prepared && d->statementAlive())
        d->freeStatement(DSQL_unprepare);
    d->prepared = false;
    d->sql = sql;
    d->slots.clear();
    FbParsedSql parsed;
    if (d->paramCheck && !holdsProcedureLanguage(sql)) {
        parsed = parseNamedParams(sql);
    } else {
        parsed.sql = sql;
    }
    d->serverSql = parsed.sql;
    d->values.assign(size_t(parsed.names.size()), QVariant());
    for (int i = 0; i < parsed.names.size(); ++i) {
        const QString& name = parsed.names[i];
        auto it = std::find_if(d->slots.begin(), d->slots.end(), [&](const ParamSlot& s) {
            return !name.isEmpty() && s.name == name;
        });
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
    setSql(d->sql);
}

void FbQuery::setFetchBlobs(bool on)
{
    d->fetchBlobs = on;
}

FbParam FbQuery::param(const QString& name)
{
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
    for (int position : positions)
        d->values[size_t(position)] = value;
}

void FbQuery::prepare()
{
    d->prepare();
}

void FbQuery::exec()
{
    close();
    d->prepare();
    d->bind();
    ISC_STATUS_ARRAY status{};
    const bool singleton = !d->returnsRows() && d->out.count() > 0;
    isc_dsql_execute2(status, d->transaction.handlePtr(), &d->statement, SQLDA_VERSION1,
                      d->in.count() > 0 ? d->in.get() : nullptr, singleton ? d->out.get() : nullptr);
    d->check(status, d->sql.simplified());
    if (d->returnsRows()) {
        d->open = true;
        d->fetch();
    } else if (singleton) {
        // A procedure or RETURNING gives its one row at once.
        d->eof = false;
        d->row.resize(d->fields.size());
        for (size_t i = 0; i < d->fields.size(); ++i)
            d->row[i] = codec::decode(d->out.var(int(i)), d->fields[i].type, d->connection, d->transaction, d->fetchBlobs);
    }
}

bool FbQuery::isOpen() const
{
    return d->open;
}

bool FbQuery::isSelect() const
{
    return d->returnsRows();
}

bool FbQuery::eof() const
{
    return d->eof;
}

bool FbQuery::next()
{
    if (d->eof)
        return false;
    if (!d->open) {
        d->eof = true; // the single row of a procedure call was read
        d->row.clear();
        return false;
    }
    d->transaction.touch();
    d->fetch();
    return !d->eof;
}

void FbQuery::close()
{
    d->closeCursor();
    d->row.clear();
}

int FbQuery::rowsAffected() const
{
    if (!d->statementAlive())
        return 0;
    const char items[] = {isc_info_sql_records};
    char buffer[64]{};
    ISC_STATUS_ARRAY status{};
    isc_dsql_sql_info(status, &d->statement, sizeof items, items, sizeof buffer, buffer);
    if ((status[0] == 1 && status[1] != 0) || buffer[0] != isc_info_sql_records)
        return 0;
    int total = 0;
    for (const char* p = buffer + 3; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const char item = *p++;
        const int length = readInt(p, 2);
        p += 2;
        const int value = readInt(p, length);
        p += length;
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count
            || item == isc_info_req_delete_count)
            total += value;
    }
    return total;
}

QString FbQuery::plan()
{
    d->prepare();
    const char items[] = {isc_info_sql_get_plan};
    QByteArray buffer(16384, '\0');
    ISC_STATUS_ARRAY status{};
    isc_dsql_sql_info(status, &d->statement, sizeof items, items, short(buffer.size()), buffer.data());
    d->check(status);
    if (buffer[0] != isc_info_sql_get_plan)
        return {};
    const int length = readInt(buffer.constData() + 1, 2);
    return text::fromWin1250(buffer.mid(3, length)).trimmed();
}

int FbQuery::fieldCount() const
{
    return int(d->fields.size());
}

const FbField& FbQuery::fieldInfo(int index) const
{
    return d->fields.at(size_t(index));
}

const std::vector<FbField>& FbQuery::fields() const
{
    return d->fields;
}

int FbQuery::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < d->fields.size(); ++i) {
        if (d->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant FbQuery::field(int index) const
{
    if (index < 0 || size_t(index) >= d->row.size())
        return {};
    return d->row[size_t(index)];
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
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDateTime FbQuery::asDateTime(const QString& name) const
{
    const QVariant v = field(name);
    return v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

QByteArray FbQuery::asBytes(const QString& name) const
{
    return field(name).toByteArray();
}

const std::vector<QVariant>& FbQuery::row() const
{
    return d->row;
}

std::vector<QVariant> FbQuery::takeRow()
{
    return std::move(d->row);
}

void FbQuery::beginFresh(const QString& sql)
{
    if (d->transaction.isActive())
        d->transaction.rollback();
    d->transaction.start();
    close();
    setSql(sql);
}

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
