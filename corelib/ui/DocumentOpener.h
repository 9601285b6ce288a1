#pragma once

#include <QString>

namespace tv::ui {

// Platform seam: opens a document, folder or address with the application
// the desktop associates with it. Tests install a fake.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;

    // The target as the user or the data wrote it (address, path).
    virtual bool open(const QString& target) = 0;

    // The opener in use (the desktop's unless a test replaced it).
    static DocumentOpener& instance();
    // Replaces it; nullptr restores the desktop's. Not owned.
    static void setInstance(DocumentOpener* opener);
};

} // namespace tv::ui
