#pragma once
// The toast: a text panel that slides down into view, stays two seconds and slides back up.
// A new toast always replaces the one showing; toasts never queue.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NotificationHandler : public Component {
public:
    static inline Ref<NotificationHandler> Instance;

    static constexpr float kHiddenY = 150.0f;
    static constexpr float kShownY = -60.0f;
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kShowSeconds = 2.0f;
    // A long run toasts without end; the history keeps only the latest.
    static constexpr size_t kHistory = 50;

    Ref<RectTransform> container;  // its object is inactive while no toast shows
    Ref<Text> text;

    void ShowNotification(const std::string& notificationString);
    // The last kHistory toast texts shown this run, oldest first (the state dump lists them).
    [[nodiscard]] const std::vector<std::string>& shown() const noexcept { return shown_; }

protected:
    void Awake() override;

private:
    std::vector<std::string> shown_;
};
