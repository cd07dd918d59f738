#pragma once

// Records the runtime sends: the event that carries every interaction back to
// the driver, and the answer to a file dialog with its file records.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/codec/Record.h"

namespace zuv {

struct ZuvEvent {
    std::string type;  // "event"
    std::string nodeId;
    std::string event;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("type", &ZuvEvent::type), field("nodeId", &ZuvEvent::nodeId),
                          field("event", &ZuvEvent::event)};
    }
    bool operator==(const ZuvEvent&) const = default;
};

namespace message {

struct PickedFileInfo {
    std::string name;
    std::string path;
    std::int64_t size = 0;  // always nine bytes on the wire, whatever the value
    std::optional<std::string> uti;
    std::vector<std::string> tags;

    static constexpr auto wireFields() {
        using wire::field;
        using R = PickedFileInfo;
        return std::tuple{field("name", &R::name), field("path", &R::path),
                          field<wire::FixedInt64Codec>("size", &R::size), field("uti", &R::uti),
                          field("tags", &R::tags)};
    }
    bool operator==(const PickedFileInfo&) const = default;
};

struct SaveResultInfo {
    std::string path;
    std::vector<std::string> tags;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("path", &SaveResultInfo::path),
                          field("tags", &SaveResultInfo::tags)};
    }
    bool operator==(const SaveResultInfo&) const = default;
};

// At most one of files, directories and saveResult is set, and only when the
// panel was accepted; a cancelled answer carries none of them.
struct FileDialogResponse {
    std::string type;  // "fileDialogResponse"
    std::string requestId;
    bool cancelled = false;
    std::optional<std::vector<PickedFileInfo>> files;
    std::optional<std::vector<std::string>> directories;
    std::optional<SaveResultInfo> saveResult;

    static constexpr auto wireFields() {
        using wire::field;
        using R = FileDialogResponse;
        return std::tuple{field("type", &R::type),
                          field("requestId", &R::requestId),
                          field("cancelled", &R::cancelled),
                          field("files", &R::files),
                          field("directories", &R::directories),
                          field("saveResult", &R::saveResult)};
    }
    bool operator==(const FileDialogResponse&) const = default;
};

}  // namespace message
}  // namespace zuv
