#include "platform/system/SecretStore.h"

#include <gtest/gtest.h>

#include "support/PrivateKeyring.h"

namespace zuv::platform {
namespace {

class SecretStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::sharedKeyring().isReady()) GTEST_SKIP() << "no gnome-keyring-daemon here";
    }
    const SecretStore store_{};
};

TEST_F(SecretStoreTest, StoreLookupReplaceAndClear) {
    EXPECT_FALSE(store_.lookup("store.test", "ann"));
    ASSERT_TRUE(store_.store("store.test", "ann", "first secret"));
    EXPECT_EQ(store_.lookup("store.test", "ann"), "first secret");
    EXPECT_FALSE(store_.lookup("store.test", "bob")) << "the account is part of the address";
    EXPECT_FALSE(store_.lookup("other.test", "ann")) << "so is the service";

    ASSERT_TRUE(store_.store("store.test", "ann", "second ünïcode secret"));
    EXPECT_EQ(store_.lookup("store.test", "ann"), "second ünïcode secret");

    EXPECT_TRUE(store_.clear("store.test", "ann"));
    EXPECT_FALSE(store_.lookup("store.test", "ann"));
    EXPECT_TRUE(store_.clear("store.test", "ann")) << "nothing left to remove is fine";
}

TEST_F(SecretStoreTest, EmptyAndBinarySafePasswords) {
    ASSERT_TRUE(store_.store("", "", ""));
    EXPECT_EQ(store_.lookup("", ""), "");
    ASSERT_TRUE(store_.store("store.test", "nul", std::string("a\0b", 3)));
    EXPECT_EQ(store_.lookup("store.test", "nul"), std::string("a\0b", 3));
    EXPECT_TRUE(store_.clear("", ""));
    EXPECT_TRUE(store_.clear("store.test", "nul"));
}

TEST_F(SecretStoreTest, StoredBytesThatAreNotTextReadAsAbsent) {
    ASSERT_TRUE(store_.store("store.test", "latin1", "caf\xe9"));
    EXPECT_FALSE(store_.lookup("store.test", "latin1"));
    EXPECT_TRUE(store_.clear("store.test", "latin1"));
}

TEST_F(SecretStoreTest, NamesWithNulCannotAddressAnItem) {
    const std::string service("store.test\0other", 16);
    EXPECT_FALSE(store_.store(service, "ann", "x"));
    EXPECT_FALSE(store_.lookup(service, "ann"));
    EXPECT_FALSE(store_.clear("store.test", std::string("a\0", 2)));
    EXPECT_FALSE(store_.lookup("store.test", "ann")) << "nothing was stored under the cut name";
}

}  // namespace
}  // namespace zuv::platform
