/*
 * Checks the values a zk::Store keeps in memory and the way zk::Prefs reaches it. The stores here
 * are built without a path, so Flush just marks the changes as written. Prefs has no data of its
 * own: it forwards to the active store, which an Engine sets for as long as it lives or a test
 * sets with SetActive while a RunState exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Engine/Store/Store.h"

namespace {

TEST(StoreTest, AbsentKeysAndOtherTypesReadAsDefaults) {
    zk::Store store;
    EXPECT_EQ(store.GetInt("LifeNumber"), 0);
    EXPECT_EQ(store.GetFloat("TimeStart"), 0.0f);
    EXPECT_EQ(store.GetString("GameState"), "");
    EXPECT_FALSE(store.HasKey("Localizer_defLang"));

    store.SetString("GameState", "GAMEOVER");
    // A stored text is not converted: asking for another type gives the same default as an absent
    // key, so HasKey is what tells the two apart.
    EXPECT_EQ(store.GetInt("GameState"), 0);
    EXPECT_EQ(store.GetFloat("GameState"), 0.0f);
    EXPECT_TRUE(store.HasKey("GameState"));
}

TEST(StoreTest, SetReplacesValueAndType) {
    zk::Store store;
    store.SetInt("Music", 1);
    store.SetInt("Music", 0);
    EXPECT_EQ(store.GetInt("Music"), 0);
    EXPECT_TRUE(store.HasKey("Music")) << "writing 0 keeps the key";

    store.SetFloat("Music", 2.5f);
    // A key holds one value of one type. After SetFloat the int is gone, and 2.5 is not rounded to
    // an int either.
    EXPECT_EQ(store.GetInt("Music"), 0);
    EXPECT_EQ(store.GetFloat("Music"), 2.5f);

    store.SetString("lifeTimer", "");
    EXPECT_TRUE(store.HasKey("lifeTimer")) << "the empty text is a value, not a removal";
}

TEST(StoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    zk::Store store;
    store.SetString("b", "x");
    store.SetInt("GameScore_-1", 4);
    store.SetFloat("a", 0.5f);

    const auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Keys are ordered by their bytes, so the capital G (71) comes before the small a (97). They
    // were added in another order: b, GameScore_-1, a.
    EXPECT_EQ(entries[0].key, "GameScore_-1");
    EXPECT_EQ(zk::TypeOf(entries[0].value), zk::StoreType::Int);
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(zk::TypeOf(entries[1].value), zk::StoreType::Float);
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(zk::TypeOf(entries[2].value), zk::StoreType::Text);
}

TEST(StoreTest, RewritingTheSameValueLeavesNothingUnwritten) {
    zk::Store store;
    store.SetInt("GameScore_3", 7);
    store.SetFloat("TimeStart", -0.0f);
    ASSERT_TRUE(store.Flush());

    // Setting a value equal to the stored one does not mark the store as changed, which spares a
    // write. For floats the sign of zero counts, so -0.0 over -0.0 is no change, but 0.0 is.
    store.SetInt("GameScore_3", 7);
    store.SetFloat("TimeStart", -0.0f);
    EXPECT_FALSE(store.hasUnwrittenChanges());

    store.SetFloat("TimeStart", 0.0f);
    EXPECT_TRUE(store.hasUnwrittenChanges()) << "0.0 and -0.0 are different stored values";
}

TEST(StoreTest, InvalidUtf8IsRefusedAndChangesNothing) {
    zk::Store store;
    store.SetString("GameState", "COMPLETED");
    // The byte 0xFF occurs nowhere in UTF-8, and 0xC3 below begins a two-byte character that is
    // not finished. Keys are checked like values, and before anything is stored, so the old value
    // stays and no entry is added.
    EXPECT_THROW(store.SetString("GameState", "\xff"), std::invalid_argument);
    EXPECT_THROW(store.SetInt("bad\xc3", 1), std::invalid_argument);
    EXPECT_EQ(store.GetString("GameState"), "COMPLETED");
    EXPECT_EQ(store.Entries().size(), 1u);
}

TEST(StoreTest, PrefsForwardToTheActiveStore) {
    zk::Store store;
    // Declared after the store, so the engine ends first and the store outlives its use as the
    // active one.
    const zk::Engine engine({.store = &store});
    zk::Prefs::SetInt("LevelNumber", -1);
    zk::Prefs::SetFloat("TimeStart", 12.5f);
    zk::Prefs::SetString("Localizer_defLang", "French");

    EXPECT_EQ(store.GetInt("LevelNumber"), -1);
    EXPECT_EQ(zk::Prefs::GetFloat("TimeStart"), 12.5f);
    EXPECT_EQ(zk::Prefs::GetString("Localizer_defLang"), "French");
    EXPECT_TRUE(zk::Prefs::HasKey("Localizer_defLang"));
    EXPECT_EQ(zk::Prefs::GetInt("absent"), 0);
}

TEST(StoreTest, TheRunsStoreIsThePrefsStoreUntilItsEngineEnds) {
    zk::Store outside;
    zk::RunState outer;
    zk::Store::SetActive(&outside);
    zk::Store runs;
    {
        // The engine begins a run inside the outer one; its store hides outside until the engine
        // is destroyed at the end of this scope.
        const zk::Engine engine({.store = &runs});
        zk::Prefs::SetInt("LevelNumber", 3);
    }
    EXPECT_EQ(runs.GetInt("LevelNumber"), 3) << "the store an engine is handed is Prefs' own";
    EXPECT_EQ(zk::Store::Active(), &outside) << "the store active before the run is back";
    // Given no store, so Active() is null although outside is still set in the run around it: a
    // new run does not inherit a store.
    const zk::Engine next;
    EXPECT_EQ(zk::Store::Active(), nullptr) << "a run starts without the last one's store";
}

TEST(StoreTest, PrefsWithoutActiveStoreThrow) {
    EXPECT_THROW(zk::Prefs::GetInt("LifeNumber"), std::logic_error) << "no run is going on";
    const zk::RunState run;
    {
        zk::Store store;
        // The store leaves its scope while still active. Its destruction has to clear the pointer,
        // or the calls below would reach a dead object instead of throwing.
        zk::Store::SetActive(&store);
    }
    EXPECT_EQ(zk::Store::Active(), nullptr) << "a destroyed store must not stay active";
    EXPECT_THROW(zk::Prefs::GetInt("LifeNumber"), std::logic_error);
    EXPECT_THROW(zk::Prefs::SetString("GameState", ""), std::logic_error);
    EXPECT_THROW(zk::Prefs::HasKey("Localizer_defLang"), std::logic_error);
}

}  // namespace
