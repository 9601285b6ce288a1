#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QWidget;

namespace tv::config {
class TZRConfig;
}

namespace tv::records {

class PhotoLoaderHost;

// The program's side of the photo store (FOTOGRAFIE in the photo
// database): stores a new picture through the forms library's loader,
// draws a stored one into an image control and shows it full size.
class TZR_FOTO final
{
    Q_DISABLE_COPY_MOVE(TZR_FOTO)

public:
    explicit TZR_FOTO(config::TZRConfig& config);

    // Size limit in megabytes handed to the loader; 0 means its default.
    std::int32_t SizeLimit = 0;

    // Not owned; without a host no picture can be loaded.
    void setHost(PhotoLoaderHost* host) { m_host = host; }

    // True when the loader stored a picture for (slot, id).
    bool LoadPhoto(int slot, int id);
    // Draws the picture into the image; with fit it is drawn at the image's
    // size on the dark red background. The stored byte count, 0 when there
    // is none (the image is then cleared). Database errors throw.
    std::int32_t PhotoToImage(QLabel* image, bool fit, int id, int slot);
    // The viewer, modal; nothing when there is no such picture.
    void ShowPhoto(int slot, int id, const QString& caption, QWidget* owner = nullptr);

    // The stored bytes; nothing when there is no row.
    std::optional<QByteArray> ReadPhoto(int slot, int id) const;

private:
    config::TZRConfig& m_config;
    PhotoLoaderHost* m_host = nullptr;
};

} // namespace tv::records
