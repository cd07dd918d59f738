#pragma once

// Pictures from files and from base64 text. Files must be regular files
// within the size cap; a decoded file is kept while its path, modification
// time and size stay the same, so rebuilding a tree does not read it again.
// Each file asked for is an input of the build under way (BuildInputs.h):
// a description showing it is reused only while the file stays the same.
// Main thread only.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "ui/rendering/builders/images/Pictures.h"

namespace zuv::ui {

class LocalPictures {
  public:
    // Keeps at most `capacity` pictures and `budgetBytes` of them.
    explicit LocalPictures(PictureLimits limits = {}, std::size_t capacity = 64,
                           std::int64_t budgetBytes = kPictureCacheBytes);

    static LocalPictures& shared();

    PictureResult fromFile(const std::string& path);
    // Not cached: the text arrives again with every tree that holds it.
    PictureResult fromBase64(std::string_view text) const;

    // What tells one state of a file from another without reading it.
    struct FileIdentity {
        bool regular = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        std::error_code error;

        static FileIdentity of(const std::string& path);
        bool operator==(const FileIdentity&) const = default;
    };

  private:
    struct Entry {
        FileIdentity identity;
        Picture picture;
        std::uint64_t used = 0;
    };
    void keep(const std::string& path, Entry entry);

    PictureLimits limits_;
    std::size_t capacity_;
    std::int64_t budgetBytes_;
    std::int64_t heldBytes_ = 0;
    std::map<std::string, Entry> entries_;
    std::uint64_t clock_ = 0;
};

}  // namespace zuv::ui
