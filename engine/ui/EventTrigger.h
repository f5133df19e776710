#pragma once
// Listeners for raw pointer events on one object. Only kinds with an entry
// are taken; others pass on to the parents (a trigger for presses on an
// item inside a scroll view leaves the drag to the scroll view).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

class EventTrigger final : public Behaviour,
                           public IPointerEventFilter,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
    BH_COMPONENT(EventTrigger)

public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The entry for a kind, added when missing.
    Event<PointerEventData&>& On(EventTriggerType type);

    bool HandlesPointerEvent(PointerEventKind kind) const override;
    void OnPointerEnter(PointerEventData& data) override { Fire(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

private:
    void Fire(EventTriggerType type, PointerEventData& data);
};

}  // namespace engine
