#pragma once

// Frames for the render engine's tests, written as JSON and sent through the
// real frame decoder; trees as the root of a "render" frame. Numbers written
// with a point travel as floats, others as integers, as a driver sends them.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/core/MappingLines.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/decoding/FrameDecoder.h"
#include "ui/rendering/DynamicView.h"

#include "kit/layout/PlacedView.h"

namespace zuv::ui::testing {

inline void writeJson(wire::WireWriter& out, const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            out.mapHeader(value.size());
            for (const auto& [key, item] : value.items()) {
                out.text(key);
                writeJson(out, item);
            }
            break;
        case nlohmann::json::value_t::array:
            out.arrayHeader(value.size());
            for (const auto& item : value) writeJson(out, item);
            break;
        case nlohmann::json::value_t::string:
            out.text(value.get<std::string>());
            break;
        case nlohmann::json::value_t::boolean:
            out.boolean(value.get<bool>());
            break;
        case nlohmann::json::value_t::number_float:
            out.float64(value.get<double>());
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            out.integer(value.get<std::int64_t>());
            break;
        default:
            out.nil();
    }
}

// The frame body a driver sends for `message`.
inline std::string jsonFrameBody(const nlohmann::json& message) {
    wire::WireWriter out;
    writeJson(out, message);
    return out.take();
}

// What the real frame decoder makes of `frame`; fails the test, and is
// empty, when the frame is refused.
inline std::optional<ZuvMessage> decodedJsonFrame(const nlohmann::json& frame) {
    std::ostringstream lines;
    MappingLines notes(lines);
    auto decoded = decodeFrame(jsonFrameBody(frame), notes);
    if (const auto* error = std::get_if<FrameError>(&decoded)) {
        ADD_FAILURE() << "frame refused: " << error->text;
        return std::nullopt;
    }
    return std::get<ZuvMessage>(std::move(decoded));
}

// The root of a "render" frame whose root node is `json`; fails the test when
// the frame is refused.
inline ViewNode nodeFromJson(const std::string& json) {
    const nlohmann::json frame = {{"type", "render"},
                                  {"payload", {{"root", nlohmann::json::parse(json)}}}};
    const auto message = decodedJsonFrame(frame);
    if (!message) return {};
    const auto* payload = message->as<ZuvMessage::RenderPayload>();
    if (!payload || !payload->root) {
        ADD_FAILURE() << "not a render frame with a root";
        return {};
    }
    return *payload->root;
}

using Events = std::vector<std::string>;

// A callback that writes "nodeId event" lines into `events`.
inline EventCallback recordInto(Events& events) {
    return [&events](const std::string& nodeId, const std::string& event) {
        events.push_back(nodeId + " " + event);
    };
}

inline kit::View render(const std::string& json, Events& events) {
    return DynamicView(nodeFromJson(json), recordInto(events)).body();
}

// The first placed view, depth first, that `wanted` picks.
inline const kit::PlacedView* findPlaced(
    const kit::PlacedView& placed, const std::function<bool(const kit::PlacedView&)>& wanted) {
    if (wanted(placed)) return &placed;
    for (const auto& child : placed.children) {
        if (const auto* found = findPlaced(child, wanted)) return found;
    }
    return nullptr;
}

}  // namespace zuv::ui::testing
