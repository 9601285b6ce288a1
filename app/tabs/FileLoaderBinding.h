#pragma once

namespace tv::records {
class TZR_File;
}

namespace tv::app {

// Gives the file store the forms library's file loader window.
class FileLoaderBinding final
{
public:
    FileLoaderBinding() = delete;

    static void install(records::TZR_File& files);
};

} // namespace tv::app
