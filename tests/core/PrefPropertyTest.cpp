/*
 * Checks properties that read and write a preferences store through their owner, first with no
 * store and then with one. The owner holds the single store that its properties share, and
 * BindPrefs attaches it. Before that call, reads give the default, writes are lost, and both log
 * an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PrefProperty.h"
#include "engine/core/Log.h"

namespace {

// The smallest owner: three properties of the three kinds on one store.
struct Owner : PrefStore {
    // The base class is built before these members, so it already exists when each of them takes a
    // reference to it.
    PrefInt count{*this, "Count", 3};
    PrefFloat rate{*this, "Rate", 0.5f};
    PrefString name{*this, "Name", "none"};
    using PrefStore::BindPrefs;
};

TEST(PrefProperty, WithoutAStoreReadsTheDefaultAndDropsTheWriteEachWithAnErrorLine) {
    Owner owner;
    LogCapture log;
    EXPECT_EQ(owner.count, 3);
    EXPECT_FLOAT_EQ(owner.rate, 0.5f);
    EXPECT_EQ(owner.name.get(), "none");
    owner.count = 10;
    owner.rate = 2.0f;
    owner.name = "ada";

    // Binding a store after the lost writes proves that 10, 2.0 and "ada" were dropped and not
    // queued.
    auto prefs = Preferences::OpenInMemory();
    owner.BindPrefs(prefs.get());
    for (const char* key : {"Count", "Rate", "Name"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(key) + " read with no preferences store"))
            << key;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(key) + " written with no preferences store"))
            << key;
        EXPECT_FALSE(prefs->HasKey(key)) << key << ": a write without a store must not land later";
    }
}

TEST(PrefProperty, BoundStoreIsReadFromTheFirstReadAndWrittenAtOnce) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetInt("Count", 9);
    prefs->SetFloat("Rate", 1.25f);
    prefs->SetString("Name", "ada");
    Owner owner;
    owner.BindPrefs(prefs.get());

    LogCapture log;
    EXPECT_EQ(owner.count, 9);
    EXPECT_FLOAT_EQ(owner.rate, 1.25f);
    EXPECT_EQ(owner.name.get(), "ada");
    // 9 + 2 gives 11 and 1.25 - 0.25 gives exactly 1.0, both read straight from the store.
    owner.count += 2;
    owner.rate -= 0.25f;
    owner.name = "bo";
    EXPECT_EQ(prefs->GetInt("Count", 0), 11);
    EXPECT_FLOAT_EQ(prefs->GetFloat("Rate", 0.0f), 1.0f);
    EXPECT_EQ(prefs->GetString("Name", ""), "bo");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
