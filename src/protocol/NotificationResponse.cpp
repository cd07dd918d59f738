#include "protocol/NotificationResponse.h"

#include <algorithm>
#include <utility>

#include "protocol/codec/WireWriter.h"

namespace zuv {
namespace {

using wire::WireWriter;

bool isListOfMaps(const PlainList& list) {
    return std::all_of(list.begin(), list.end(),
                       [](const PlainValue& item) { return item.get<PlainMap>() != nullptr; });
}

bool isWritable(const PlainValue& value) {
    if (value.isNull()) return false;
    if (const auto* list = value.get<PlainList>()) return isListOfMaps(*list);
    return true;
}

void writeMap(WireWriter& out, const PlainMap& map);

void writeListOfMaps(WireWriter& out, const PlainList& list) {
    out.arrayHeader(list.size());
    for (const auto& item : list) writeMap(out, *item.get<PlainMap>());
}

void writeValue(WireWriter& out, const PlainValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) out.text(v);
            if constexpr (std::is_same_v<T, std::int64_t>) out.integer(v);
            if constexpr (std::is_same_v<T, double>) out.float64(v);
            if constexpr (std::is_same_v<T, bool>) out.boolean(v);
            if constexpr (std::is_same_v<T, PlainMap>) writeMap(out, v);
            if constexpr (std::is_same_v<T, PlainList>) writeListOfMaps(out, v);
        },
        value.v);
}

void writeMap(WireWriter& out, const PlainMap& map) {
    out.mapHeader(std::size_t(std::count_if(
        map.begin(), map.end(), [](const auto& entry) { return isWritable(entry.second); })));
    for (const auto& [key, value] : map) {
        if (!isWritable(value)) continue;
        out.text(key);
        writeValue(out, value);
    }
}

PlainMap dataMap(const NotificationResponse::ResponseData& data) {
    PlainMap map;
    if (data.granted) map.emplace("granted", *data.granted);
    if (data.success) map.emplace("success", *data.success);
    if (data.error) map.emplace("error", *data.error);
    if (data.notifications) {
        map.emplace("notifications",
                    PlainList(data.notifications->begin(), data.notifications->end()));
    }
    if (data.notification) map.emplace("notification", *data.notification);
    return map;
}

}  // namespace

std::string writeNotificationResponse(const NotificationResponse& response) {
    PlainMap outer;
    outer.emplace("type", response.type);
    if (response.requestId) outer.emplace("requestId", *response.requestId);
    outer.emplace("data", dataMap(response.data));
    WireWriter out;
    writeMap(out, outer);
    return out.take();
}

}  // namespace zuv
