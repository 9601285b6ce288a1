/*
 * Writes and reads Firebird blobs inside an active transaction. Each operation opens a handle held
 * by `BlobHandle`, which cancels the blob unless `close` has run, so an exception path never
 * leaves it open. Every client call runs under an `FbCallWatch`, and `checkStatus` handles failed
 * statuses. Writes are split into chunks of at most `SegmentSize`. Reads go through
 * `readSegments`, which hands each segment to a sink.
 */
#include "FbBlob.h"

#include "FbConnection.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "text/Win1250.h"
#include "util/AppError.h"

#include <QFileDevice>
#include <QIODevice>
#include <ibase.h>
#include <memory>

namespace tv::db {

namespace {

// The layouts match: FbHandles.cpp checks them.
ISC_QUAD* asIscQuad(FbBlobId& id)
{
    return reinterpret_cast<ISC_QUAD*>(&id.quad);
}

// Closes (or cancels) a blob handle whatever happens.
class BlobHandle final
{
public:
    BlobHandle() = default;
    BlobHandle(const BlobHandle&) = delete;
    BlobHandle& operator=(const BlobHandle&) = delete;
    ~BlobHandle()
    {
        // Runs only when `close` has not finished. The cancel status is ignored.
        if (m_handle != 0) {
            ISC_STATUS_ARRAY status{};
            isc_cancel_blob(status, &m_handle);
        }
    }
    isc_blob_handle* ptr() { return &m_handle; }
    void close(FbConnection& connection)
    {
        ISC_STATUS_ARRAY status{};
        const FbCallWatch watch(connection);
        isc_close_blob(status, &m_handle);
        connection.checkStatus(status);
        // Zeroed only after `checkStatus`, so if it throws the destructor still cancels the
        // handle.
        m_handle = 0;
    }

private:
    isc_blob_handle m_handle = 0;
};

qint64 totalLength(FbConnection& connection, isc_blob_handle* blob)
{
    const char items[] = {isc_info_blob_total_length};
    char buffer[32]{};
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(connection);
    isc_blob_info(status, blob, sizeof items, items, sizeof buffer, buffer);
    // Returns -1 when the call fails or the reply does not start with the requested tag. Otherwise
    // bytes 1 and 2 hold the value's length and the value follows from byte 3.
    if ((status[0] == 1 && status[1] != 0) || buffer[0] != isc_info_blob_total_length)
        return -1;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return isc_vax_integer(buffer + 3, length);
}

void putSegments(FbConnection& connection, isc_blob_handle* blob, const char* data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        // Each chunk is the remainder capped at `SegmentSize`, so a large buffer goes out as full
        // chunks and then one shorter chunk.
        const auto chunk = static_cast<unsigned short>(qMin<qint64>(size - done, FbBlob::SegmentSize));
        ISC_STATUS_ARRAY status{};
        const FbCallWatch watch(connection);
        isc_put_segment(status, blob, chunk, data + done);
        connection.checkStatus(status);
        done += chunk;
    }
}

QString deviceName(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file ? file->fileName() : QString();
}

void requireActive(FbTransaction& transaction)
{
    if (!transaction.isActive())
        throw FbError(QStringLiteral("Transakcja nie jest aktywna."));
    // `touch` is called only on an active transaction.
    transaction.touch();
}

// Opens a blob for reading and hands every segment to sink.
template <typename Sink>
void readSegments(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id, Sink sink,
                  qint64* total)
{
    requireActive(transaction);
    BlobHandle blob;
    // The id is copied, because the open call takes a non-const quad.
    ISC_QUAD quad{id.quad.high, id.quad.low};
    ISC_STATUS_ARRAY status{};
    {
        const FbCallWatch watch(connection);
        isc_open_blob2(status, connection.handlePtr(), transaction.handlePtr(), blob.ptr(), &quad, 0,
                       nullptr);
    }
    connection.checkStatus(status);
    if (total)
        *total = totalLength(connection, blob.ptr());
    auto buffer = std::make_unique<char[]>(FbBlob::SegmentSize);
    for (;;) {
        unsigned short actual = 0;
        const FbCallWatch watch(connection);
        const ISC_STATUS rc = isc_get_segment(status, blob.ptr(), &actual, FbBlob::SegmentSize, buffer.get());
        // `isc_segstr_eof` ends the loop. `isc_segment` means the segment did not fit the buffer,
        // so the part read is passed on and the next call continues it.
        if (rc == isc_segstr_eof)
            break;
        if (rc != 0 && rc != isc_segment)
            connection.checkStatus(status);
        sink(buffer.get(), actual);
    }
    blob.close(connection);
}

} // namespace

FbBlobId FbBlob::create(FbConnection& connection, FbTransaction& transaction, const QByteArray& bytes)
{
    requireActive(transaction);
    BlobHandle blob;
    FbBlobId id;
    ISC_STATUS_ARRAY status{};
    {
        const FbCallWatch watch(connection);
        isc_create_blob2(status, connection.handlePtr(), transaction.handlePtr(), blob.ptr(), asIscQuad(id),
                         0, nullptr);
    }
    connection.checkStatus(status);
    putSegments(connection, blob.ptr(), bytes.constData(), bytes.size());
    blob.close(connection);
    return id;
}

FbBlobId FbBlob::create(FbConnection& connection, FbTransaction& transaction, QIODevice& source)
{
    requireActive(transaction);
    BlobHandle blob;
    FbBlobId id;
    ISC_STATUS_ARRAY status{};
    {
        const FbCallWatch watch(connection);
        isc_create_blob2(status, connection.handlePtr(), transaction.handlePtr(), blob.ptr(), asIscQuad(id),
                         0, nullptr);
    }
    connection.checkStatus(status);
    auto buffer = std::make_unique<char[]>(SegmentSize);
    for (;;) {
        const qint64 got = source.read(buffer.get(), SegmentSize);
        if (got < 0)
            throw util::AppError::fileNotRead(deviceName(source), source.errorString());
        // A read of zero ends the blob at end of data, or when `waitForReadyRead` with no timeout
        // reports that no more will arrive.
        if (got == 0 && (source.atEnd() || !source.waitForReadyRead(-1)))
            break;
        putSegments(connection, blob.ptr(), buffer.get(), got);
    }
    blob.close(connection);
    return id;
}

QByteArray FbBlob::read(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id)
{
    QByteArray result;
    qint64 total = -1;
    bool reserved = false;
    readSegments(
        connection, transaction, id,
        [&](const char* data, int size) {
            // Space is reserved once, on the first segment, and only when the total length is
            // known and positive.
            if (!reserved && total > 0)
                result.reserve(total);
            reserved = true;
            result.append(data, size);
        },
        &total);
    return result;
}

qint64 FbBlob::read(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id,
                    QIODevice& target)
{
    qint64 written = 0;
    readSegments(
        connection, transaction, id,
        [&](const char* data, int size) {
            // A short write throws, naming the file when the target is a file device.
            if (target.write(data, size) != size)
                throw util::AppError::fileNotWritten(deviceName(target), target.errorString());
            written += size;
        },
        nullptr);
    return written;
}

QString FbBlob::readText(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id)
{
    // The blob bytes are decoded as WIN1250.
    return text::fromWin1250(read(connection, transaction, id));
}

} // namespace tv::db
