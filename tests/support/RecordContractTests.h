#pragma once

// The contract every plain record keeps, as one typed test suite. A test file
// lists the wire keys its records must have, in order, and instantiates:
//
//   template <> struct zuv::testing::ExpectedKeys<ChartData> {
//       static inline const std::vector<std::string> keys = {"columnsJson", "rowCount"};
//   };
//   using ChartRecords = ::testing::Types<ChartData, ...>;
//   INSTANTIATE_TYPED_TEST_SUITE_P(Chart, RecordContract, ChartRecords);

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/RecordTesting.h"

namespace zuv::testing {

template <class T>
struct ExpectedKeys;

template <class T>
class RecordContract : public ::testing::Test {};

TYPED_TEST_SUITE_P(RecordContract);

template <class T>
bool reads(const Mp& value, wire::Rules rules = wire::Rules::Frame) {
    try {
        readAs<T>(value, rules);
        return true;
    } catch (const wire::ReadError&) {
        return false;
    }
}

template <class Member>
constexpr bool isOptionalMember = wire::OptionalTraits<Member>::isOptional;

TYPED_TEST_P(RecordContract, KeysAreTheWireNamesInDeclarationOrder) {
    EXPECT_EQ(keysOf<TypeParam>(), ExpectedKeys<TypeParam>::keys);
}

TYPED_TEST_P(RecordContract, OptionalFieldsMayBeMissingOrNilRequiredOnesMayNot) {
    const TypeParam requiredOnly = readAs<TypeParam>(requiredPlus<TypeParam>("unknown key", 1));
    forEachField<TypeParam>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(requiredOnly.*field.member)>;
        if constexpr (isOptionalMember<Member>) {
            EXPECT_FALSE(requiredOnly.*field.member) << field.key;
            const TypeParam withNil =
                readAs<TypeParam>(requiredPlus<TypeParam>(field.key, nullptr));
            EXPECT_FALSE(withNil.*field.member) << field.key;
        } else {
            // Without the key: rebuild the required map minus this one.
            auto entries = requiredEntries<TypeParam>();
            std::string bytes;
            std::size_t count = 0;
            for (const auto& [key, value] : entries) {
                if (key == field.key) continue;
                bytes += Mp(key).bytes() + value;
                ++count;
            }
            wire::WireWriter header;
            header.mapHeader(count);
            EXPECT_FALSE(reads<TypeParam>(Mp::raw(header.take() + bytes))) << field.key;
        }
    });
}

TYPED_TEST_P(RecordContract, AValueOfTheWrongKindFailsTheRead) {
    forEachField<TypeParam>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(std::declval<TypeParam>().*field.member)>;
        using Value = typename wire::OptionalTraits<Member>::Value;
        if (const auto wrong = wrongKindFor<Value>()) {
            EXPECT_FALSE(reads<TypeParam>(requiredPlus<TypeParam>(field.key, *wrong))) << field.key;
        }
        if constexpr (std::is_same_v<Value, double>) {
            EXPECT_FALSE(reads<TypeParam>(requiredPlus<TypeParam>(field.key, Mp::float32(1))))
                << field.key;
            // JSON text does not tell integers from floats.
            const auto json =
                readAs<TypeParam>(requiredPlus<TypeParam>(field.key, 7), wire::Rules::Json);
            EXPECT_EQ(json.*field.member, 7.0) << field.key;
        }
    });
}

TYPED_TEST_P(RecordContract, KeysDifferingInCaseAreIgnored) {
    const TypeParam requiredOnly = readAs<TypeParam>(requiredPlus<TypeParam>("unknown key", 1));
    const TypeParam sample = sampleRecord<TypeParam>();
    forEachField<TypeParam>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(sample.*field.member)>;
        if constexpr (isOptionalMember<Member>) {
            std::string upper(field.key);
            upper[0] = char(std::toupper(upper[0]));
            const Mp value = Mp::raw(writeAs(*(sample.*field.member)));
            EXPECT_EQ(readAs<TypeParam>(requiredPlus<TypeParam>(upper, value)), requiredOnly)
                << upper;
        }
    });
}

TYPED_TEST_P(RecordContract, WritesPresentFieldsOnlyAndReadsThemBack) {
    const TypeParam full = sampleRecord<TypeParam>();
    const std::string bytes = writeAs(full);
    EXPECT_EQ(readAs<TypeParam>(Mp::raw(bytes)), full);
    EXPECT_EQ(readAs<TypeParam>(Mp::raw(bytes), wire::Rules::Json), full);

    const TypeParam requiredOnly = readAs<TypeParam>(requiredPlus<TypeParam>("unknown key", 1));
    const auto required = requiredEntries<TypeParam>();
    wire::WireWriter expected;
    expected.mapHeader(required.size());
    for (const auto& [key, value] : required) expected.bytes() += Mp(key).bytes() + value;
    EXPECT_EQ(writeAs(requiredOnly), expected.take());
}

TYPED_TEST_P(RecordContract, EveryFieldTakesPartInEquality) {
    const TypeParam full = sampleRecord<TypeParam>();
    EXPECT_EQ(full, sampleRecord<TypeParam>());
    forEachField<TypeParam>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(full.*field.member)>;
        TypeParam changed = full;
        if constexpr (isOptionalMember<Member>) {
            (changed.*field.member).reset();
        } else {
            changed.*field.member = sampleValue<Member>(1000);
        }
        EXPECT_NE(changed, full) << field.key;
        using Value = typename wire::OptionalTraits<Member>::Value;
        if constexpr (std::is_same_v<Value, double>) {
            TypeParam nan = full;
            nan.*field.member = std::nan("");
            EXPECT_NE(nan, nan) << field.key;
        }
    });
}

REGISTER_TYPED_TEST_SUITE_P(RecordContract, KeysAreTheWireNamesInDeclarationOrder,
                            OptionalFieldsMayBeMissingOrNilRequiredOnesMayNot,
                            AValueOfTheWrongKindFailsTheRead, KeysDifferingInCaseAreIgnored,
                            WritesPresentFieldsOnlyAndReadsThemBack, EveryFieldTakesPartInEquality);

}  // namespace zuv::testing
