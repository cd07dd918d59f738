#pragma once

// Service requests as a driver writes them, and their answers checked as the
// driver reads them off the socket: the envelope, the whole data map (so a
// field that should be absent fails the check), and which fields travel as
// 64-bit floats.
//
//   expectServiceAnswer(ask(driver, serviceMessage("battery", "status", "b1")),
//                       "battery", "b1", json::object({{"hasBattery", false}, ...}));

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ServiceAnswers.h"

namespace zuv::testing {

// A "service" message; without `params` the payload has no "params" key.
inline Mp serviceMessage(const std::string& service, const std::string& action,
                         const std::string& requestId, const std::optional<Mp>& params = {}) {
    if (!params) {
        return Mp::map(
            {{"type", "service"},
             {"payload",
              Mp::map({{"service", service}, {"action", action}, {"requestId", requestId}})}});
    }
    return Mp::map({{"type", "service"},
                    {"payload", Mp::map({{"service", service},
                                         {"action", action},
                                         {"requestId", requestId},
                                         {"params", *params}})}});
}

// Sends `request` and reads the next frame; an empty answer when none came.
inline WireAnswer ask(DriverClient& driver, const Mp& request) {
    driver.sendFrame(request.bytes());
    const auto body = driver.readFrame();
    if (!body) {
        ADD_FAILURE() << "no answer";
        return {};
    }
    return fromBody(*body);
}

// Sends `request`, then one the battery service answers at once (an unknown
// action gets its error answer). Requests are handled in arrival order and
// service answers leave before the next request is taken, so the next frame
// is the second answer exactly when the first request got none.
inline void expectNoAnswer(DriverClient& driver, const Mp& request) {
    driver.sendFrame(request.bytes());
    const auto next = ask(driver, serviceMessage("battery", "noAnswerProbe", "after-no-answer"));
    ASSERT_TRUE(next.map.is_object());
    EXPECT_EQ(next.map.value("requestId", ""), "after-no-answer") << next.map;
}

inline void expectServiceAnswer(const WireAnswer& answer, std::string_view service,
                                std::string_view requestId, const nlohmann::json& data,
                                const std::set<std::string>& floatKeys = {}) {
    ASSERT_TRUE(answer.map.is_object()) << "no answer";
    EXPECT_EQ(answer.keys(), kEnvelopeKeys);
    EXPECT_EQ(answer.map.value("type", ""), "serviceResponse");
    EXPECT_EQ(answer.map.value("service", ""), service);
    EXPECT_EQ(answer.map.value("requestId", ""), requestId);
    EXPECT_EQ(answer.map.value("data", nlohmann::json()), data);
    // JSON compares 2 and 2.0 as equal: the kinds on the wire are checked apart.
    for (const auto& field : answer.dataKinds) {
        EXPECT_EQ(answer.isFloat64(field.first), floatKeys.contains(field.first))
            << field.first << (floatKeys.contains(field.first) ? " must" : " must not")
            << " travel as a 64-bit float";
    }
}

// The error answer: exactly success false and the message.
inline nlohmann::json errorData(const std::string& message) {
    return nlohmann::json::object({{"success", false}, {"errorMessage", message}});
}

}  // namespace zuv::testing
