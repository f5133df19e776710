#pragma once
// Pointers over the interface. Once a frame (an early world system, before
// the update pass) every pointer - the mouse as one pointer, each touch as
// its own - is hit-tested against the enabled root canvases, top first: the
// target is the topmost active, enabled raycast-target graphic under the
// point, inside every mask above it and not under a canvas group that stops
// blocking raycasts. Alpha and interactable flags do not change the hit.
//
// Presses, drags, releases and clicks go to the nearest object up the parent
// chain (from the hit object) with an active, enabled component that handles
// that event. A click needs the release over the object that took the press.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Graphic;
class World;

struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
    Ref<GameObject> pointerEnter;     // the hit object now
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> pointerDrag;      // the object that handles drags
    Ref<GameObject> rawPointerPress;  // the hit object at the press
    Ref<Graphic> hitGraphic;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// A component may decline events of a kind it implements (an event trigger
// with no entry for that kind lets the event reach its parents).
enum class PointerEventKind { Enter, Exit, Down, Up, Click, InitializeDrag, BeginDrag, Drag, EndDrag, Scroll };
class IPointerEventFilter {
public:
    virtual ~IPointerEventFilter() = default;
    virtual bool HandlesPointerEvent(PointerEventKind kind) const = 0;
};

class EventSystem {
public:
    // Movement in screen pixels before a press becomes a drag.
    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // Whether the pointer was over an interface element at this frame's pass.
    static bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId);
    // The object the pointer hit at this frame's pass (null when none).
    static GameObject* PointerTarget(int pointerId = PointerEventData::kMouseId);
    // All graphics under a screen point, topmost first (fresh hit test).
    static void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& out);
    // The topmost target at a screen point now (fresh hit test).
    static Graphic* Raycast(Vector2 screenPoint);

    // Whether the interface runs in this world: the event pass, the animator
    // tick and layout. Canvases and animators install it when they wake.
    static void Install(World& world);

    // One pass: hit-test and dispatch (the early system calls it).
    static void Process();
    static void Reset();
};

// The nearest object from go up the parent chain that handles an event of a
// kind (a component of type Handler that is active and enabled).
template <class Handler>
GameObject* FindEventHandler(GameObject* go, PointerEventKind kind);

}  // namespace engine
