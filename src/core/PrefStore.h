#pragma once
// The preferences store that a component's saved properties read and write. It can only be a
// base class, so it is built before every property that names it, whatever order the component
// declares its members in; the component binds the store once it has found it (in Awake).
//   class DataHandler : public Component, public PrefStore { PrefInt Cash{*this, "Cash", 0}; };
class Preferences;

class PrefStore {
public:
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The bound store, or null before binding (or when the scene provides none).
    [[nodiscard]] Preferences* prefs() const noexcept { return prefs_; }

protected:
    PrefStore() = default;
    ~PrefStore() = default;
    void BindPrefs(Preferences* store) noexcept { prefs_ = store; }

private:
    Preferences* prefs_ = nullptr;
};
