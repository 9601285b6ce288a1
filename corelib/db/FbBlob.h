#pragma once

#include "FbHandles.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

class QIODevice;

namespace tv::db {

class FbConnection;
class FbTransaction;

// The id of a stored blob, as a parameter value: bind a blob written with
// FbBlob::create to a statement without copying its bytes again.
struct FbBlobId
{
    BlobQuad quad{};
};

// Blob streaming in large segments, so a file of many megabytes never goes
// through the client in small pieces.
class FbBlob final
{
public:
    static constexpr int SegmentSize = 65535; // the largest segment the API allows

    // Writes all bytes into a new blob; returns its id for binding.
    static FbBlobId create(FbConnection& connection, FbTransaction& transaction, const QByteArray& bytes);
    // Streams a device into a new blob until its end; a device that cannot
    // be read throws util::AppError.
    static FbBlobId create(FbConnection& connection, FbTransaction& transaction, QIODevice& source);
    // Reads a whole blob.
    static QByteArray read(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id);
    // Streams a blob into a device; returns the number of bytes written. A
    // device that refuses the bytes throws util::AppError.
    static qint64 read(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id,
                       QIODevice& target);
    // Text blob (sub-type 1) content, decoded from Windows-1250.
    static QString readText(FbConnection& connection, FbTransaction& transaction, const FbBlobId& id);
};

} // namespace tv::db

Q_DECLARE_METATYPE(tv::db::FbBlobId)
