#pragma once
// A property backed by one preference key: every read reads the store (the default while the
// key is absent, nothing stored), every write writes it at once. Nothing is cached.
//   int cash = data.Cash;  data.Cash = cash + 40;  data.Cash += 40;
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"

template <class T>
class PrefProperty {
public:
    PrefProperty(Preferences* const& store, std::string_view key, T defaultValue)
        : store_(store), key_(key), default_(std::move(defaultValue)) {}
    // Copying would give a second name for the same key: read it into a plain value instead.
    PrefProperty(const PrefProperty&) = delete;
    PrefProperty& operator=(const PrefProperty&) = delete;

    [[nodiscard]] T get() const {
        if (!store_) return default_;
        if constexpr (std::is_same_v<T, int>) return store_->GetInt(key_, default_);
        else if constexpr (std::is_same_v<T, float>) return store_->GetFloat(key_, default_);
        else return store_->GetString(key_, default_);
    }
    operator T() const { return get(); }  // NOLINT(google-explicit-constructor): reads like the value

    void set(const T& value) {
        if (!store_) return;
        if constexpr (std::is_same_v<T, int>) (void)store_->SetInt(key_, value);
        else if constexpr (std::is_same_v<T, float>) (void)store_->SetFloat(key_, value);
        else (void)store_->SetString(key_, value);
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
    Preferences* const& store_;  // the owner's store slot, filled when the owner wakes
    std::string key_;
    T default_;
};

using PrefInt = PrefProperty<int>;
using PrefFloat = PrefProperty<float>;
using PrefString = PrefProperty<std::string>;
