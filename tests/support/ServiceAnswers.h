#pragma once

// Answers of the services as the driver receives them: each captured answer
// is encoded as its frame body and read back, so tests check the keys that
// go over the wire, their values and their MessagePack kinds.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include "app/core/Senders.h"
#include "protocol/RequestRecords.h"
#include "protocol/ServiceResponse.h"
#include "protocol/codec/Wire.h"

namespace zuv::testing {

struct WireAnswer {
    nlohmann::json map;  // the whole answer
    std::map<std::string, msgpack::type::object_type> dataKinds;

    [[nodiscard]] std::set<std::string> keys() const {
        std::set<std::string> out;
        for (const auto& item : map.items()) out.insert(item.key());
        return out;
    }
    [[nodiscard]] std::set<std::string> dataKeys() const {
        std::set<std::string> out;
        for (const auto& item : map.at("data").items()) out.insert(item.key());
        return out;
    }
    [[nodiscard]] const nlohmann::json& data(const std::string& key) const {
        return map.at("data").at(key);
    }
    [[nodiscard]] bool isFloat64(const std::string& key) const {
        const auto found = dataKinds.find(key);
        return found != dataKinds.end() && found->second == msgpack::type::FLOAT64;
    }
};

// A frame body read back.
inline WireAnswer fromBody(const std::string& body) {
    WireAnswer answer;
    answer.map = nlohmann::json::from_msgpack(body);
    const auto handle = msgpack::unpack(body.data(), body.size());
    const auto& root = handle.get();
    for (std::uint32_t i = 0; i < root.via.map.size; ++i) {
        const auto& entry = root.via.map.ptr[i];
        if (entry.key.as<std::string>() != "data") continue;
        for (std::uint32_t j = 0; j < entry.val.via.map.size; ++j) {
            const auto& field = entry.val.via.map.ptr[j];
            answer.dataKinds[field.key.as<std::string>()] = field.val.type;
        }
    }
    return answer;
}

inline WireAnswer toWire(const ZuvServiceResponse& response) {
    return fromBody(wire::writeBody(response));
}

// Stands in for the service-response sender and keeps every answer.
class AnswerRecorder {
  public:
    ServiceResponseSender sender() {
        return [this](const ZuvServiceResponse& response) { answers.push_back(response); };
    }

    // The one answer since the last call, as the wire carries it; fails the
    // test when there was not exactly one.
    WireAnswer single() {
        EXPECT_EQ(answers.size(), 1u);
        WireAnswer answer = answers.empty() ? WireAnswer{} : toWire(answers.back());
        answers.clear();
        return answer;
    }

    std::vector<ZuvServiceResponse> answers;
};

inline const std::set<std::string> kEnvelopeKeys{"type", "service", "requestId", "data"};

// A service request as the router hands it over.
inline message::ServicePayload serviceRequest(std::string service, std::string action,
                                              std::string requestId = "req-1",
                                              std::optional<PlainMap> params = std::nullopt) {
    message::ServicePayload payload{std::move(service), std::move(action), std::move(requestId),
                                    std::nullopt};
    if (params) {
        payload.params.emplace();
        for (auto& [key, value] : *params) payload.params->emplace(key, AnyCodable{value});
    }
    return payload;
}

}  // namespace zuv::testing
