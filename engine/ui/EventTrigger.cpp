/*
 * Keeps an object's listeners by event kind, so that having an entry both decides whether the
 * object takes an event and supplies what runs when it does.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

// Adding the entry is enough to take that kind, even before a listener is attached. A later call
// may grow the vector, so use the returned reference before adding another kind.
Event<PointerEventData&>& EventTrigger::On(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

bool EventTrigger::HandlesPointerEvent(PointerEventKind kind) const {
    EventTriggerType type;
    switch (kind) {
        case PointerEventKind::Enter:
            type = EventTriggerType::PointerEnter;
            break;
        case PointerEventKind::Exit:
            type = EventTriggerType::PointerExit;
            break;
        case PointerEventKind::Down:
            type = EventTriggerType::PointerDown;
            break;
        case PointerEventKind::Up:
            type = EventTriggerType::PointerUp;
            break;
        case PointerEventKind::Click:
            type = EventTriggerType::PointerClick;
            break;
        case PointerEventKind::BeginDrag:
            type = EventTriggerType::BeginDrag;
            break;
        case PointerEventKind::Drag:
            type = EventTriggerType::Drag;
            break;
        case PointerEventKind::EndDrag:
            type = EventTriggerType::EndDrag;
            break;
        // InitializeDrag and Scroll have no trigger type, so they are declined whatever the
        // entries are.
        default:
            return false;
    }
    for (const Entry& e : triggers)
        if (e.eventID == type) return true;
    return false;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    // Entries are looked up by index: a listener may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) {
            // A listener that calls On can reallocate triggers, so the call runs on a copy. A
            // matching entry added meanwhile also runs in this loop.
            const Event<PointerEventData&> copy = triggers[i].callback;
            copy.Invoke(data);
        }
}

}  // namespace engine
