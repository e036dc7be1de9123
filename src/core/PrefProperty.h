#pragma once
// A property backed by one preference key of its owner's PrefStore: every read reads the store
// (the default while the key is absent, nothing stored), every write writes it at once. Nothing
// is cached. Before the owner binds its store a read is the default and a write is dropped,
// each with an error line, so a too-early use shows in the log instead of passing for a fresh
// game.
//   int cash = data.Cash;  data.Cash = cash + 40;  data.Cash += 40;
#include <string>
#include <string_view>
#include <type_traits>

#include "core/PrefStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

template <class T>
class PrefProperty {
public:
    PrefProperty(const PrefStore& owner, std::string_view key, T defaultValue)
        : owner_(owner), key_(key), default_(std::move(defaultValue)) {}
    // Copying would give a second name for the same key: read it into a plain value instead.
    PrefProperty(const PrefProperty&) = delete;
    PrefProperty& operator=(const PrefProperty&) = delete;

    [[nodiscard]] T get() const {
        const Preferences* store = owner_.prefs();
        if (!store) {
            Log::Error(key_ + " read with no preferences store bound; the default stands");
            return default_;
        }
        if constexpr (std::is_same_v<T, int>)
            return store->GetInt(key_, default_);
        else if constexpr (std::is_same_v<T, float>)
            return store->GetFloat(key_, default_);
        else
            return store->GetString(key_, default_);
    }
    operator T() const { return get(); }  // NOLINT(google-explicit-constructor): reads like the value

    void set(const T& value) {
        Preferences* store = owner_.prefs();
        if (!store) {
            Log::Error(key_ + " written with no preferences store bound; not saved");
            return;
        }
        if constexpr (std::is_same_v<T, int>)
            (void)store->SetInt(key_, value);
        else if constexpr (std::is_same_v<T, float>)
            (void)store->SetFloat(key_, value);
        else
            (void)store->SetString(key_, value);
    }
    PrefProperty& operator=(const T& value) {
        set(value);
        return *this;
    }
    PrefProperty& operator+=(const T& delta) requires(!std::is_same_v<T, std::string>) {
        set(get() + delta);
        return *this;
    }
    PrefProperty& operator-=(const T& delta) requires(!std::is_same_v<T, std::string>) {
        set(get() - delta);
        return *this;
    }

    [[nodiscard]] const std::string& key() const noexcept { return key_; }
    [[nodiscard]] const T& defaultValue() const noexcept { return default_; }

private:
    const PrefStore& owner_;  // a base of the owner, so built before this property
    std::string key_;
    T default_;
};

using PrefInt = PrefProperty<int>;
using PrefFloat = PrefProperty<float>;
using PrefString = PrefProperty<std::string>;
