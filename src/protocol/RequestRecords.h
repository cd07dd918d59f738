#pragma once

// The payloads of the request messages: clipboard, file dialog, user
// defaults, service and action. The mapping builds them from the envelope's
// flat payload; their field tables also give a reader and writer over a map
// of the same keys (the always-set fields required there).

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/AnyCodable.h"
#include "protocol/codec/Record.h"

namespace zuv::message {

using DynamicParams = std::map<std::string, AnyCodable>;

struct ClipboardPayload {
    std::string action;
    std::optional<std::string> content;
    std::optional<std::string> requestId;

    static constexpr auto wireFields() {
        using wire::field;
        using R = ClipboardPayload;
        return std::tuple{field("action", &R::action), field("content", &R::content),
                          field("requestId", &R::requestId)};
    }
};

// How a file panel looks and what it offers; the envelope's flat payload
// carries the same fields.
struct FileDialogOptions {
    std::optional<std::string> message;
    std::optional<std::string> buttonLabel;
    std::optional<std::string> directory;
    std::optional<bool> showsHiddenFiles;
    std::optional<bool> resolvesAliases;
    std::optional<bool> multiple;
    std::optional<std::vector<std::string>> extensions;
    std::optional<std::vector<std::string>> uttypes;
    std::optional<bool> allowsOtherFileTypes;
    std::optional<bool> treatsPackagesAsDirectories;
    std::optional<bool> canCreateDirectories;
    std::optional<std::string> filename;
    std::optional<std::string> nameFieldLabel;
    std::optional<bool> showsTagField;

    static constexpr auto wireFields() {
        using wire::field;
        using O = FileDialogOptions;
        return std::tuple{field("message", &O::message),
                          field("buttonLabel", &O::buttonLabel),
                          field("directory", &O::directory),
                          field("showsHiddenFiles", &O::showsHiddenFiles),
                          field("resolvesAliases", &O::resolvesAliases),
                          field("multiple", &O::multiple),
                          field("extensions", &O::extensions),
                          field("uttypes", &O::uttypes),
                          field("allowsOtherFileTypes", &O::allowsOtherFileTypes),
                          field("treatsPackagesAsDirectories", &O::treatsPackagesAsDirectories),
                          field("canCreateDirectories", &O::canCreateDirectories),
                          field("filename", &O::filename),
                          field("nameFieldLabel", &O::nameFieldLabel),
                          field("showsTagField", &O::showsTagField)};
    }
};

struct FileDialogPayload : FileDialogOptions {
    std::string action;
    std::string requestId;
    std::optional<std::string> title;

    static constexpr auto wireFields() {
        using wire::field;
        using R = FileDialogPayload;
        return std::tuple_cat(
            std::tuple{field("action", &R::action), field("requestId", &R::requestId),
                       field("title", &R::title)},
            wire::inheritedFields<R, FileDialogOptions>());
    }
};

struct UserDefaultsPayload {
    std::string action;
    std::optional<std::string> key;
    std::optional<AnyCodable> value;
    std::optional<std::string> valueJson;
    std::optional<std::string> prefix;
    std::optional<std::string> requestId;

    static constexpr auto wireFields() {
        using wire::field;
        using R = UserDefaultsPayload;
        return std::tuple{field("action", &R::action), field("key", &R::key),
                          field("value", &R::value),   field("valueJson", &R::valueJson),
                          field("prefix", &R::prefix), field("requestId", &R::requestId)};
    }
};

struct ServicePayload {
    std::string service;
    std::string action;
    std::string requestId;
    std::optional<DynamicParams> params;

    static constexpr auto wireFields() {
        using wire::field;
        using R = ServicePayload;
        return std::tuple{field("service", &R::service), field("action", &R::action),
                          field("requestId", &R::requestId), field("params", &R::params)};
    }
};

struct ActionPayload {
    std::string nodeId;
    std::string action;
    std::optional<DynamicParams> params;

    static constexpr auto wireFields() {
        using wire::field;
        using R = ActionPayload;
        return std::tuple{field("nodeId", &R::nodeId), field("action", &R::action),
                          field("params", &R::params)};
    }
};

}  // namespace zuv::message
