/*
 * Turns mouse and touch input into pointer events on interface objects. Each pass gathers the draw
 * list once, hit tests the pointers against it and takes them through enter, press, drag and
 * release steps, which call handlers on the object hit or on its ancestors. What a pointer
 * pressed, drags and is over stays in its slot between frames, in one static state shared by the
 * installed worlds. Handlers may destroy objects at many of these steps, so targets are kept as
 * handles.
 */
#include "engine/ui/EventSystem.h"

#include <array>
#include <memory>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Touches that begin while all the slots are taken are ignored until they end.
constexpr std::size_t kMaxTouches = 16;

// One pointer's state across frames. A touch slot is claimed when its finger goes down and cleared
// in the pass after it lifts; the mouse has a slot of its own.
struct Pointer {
    bool used = false;
    bool ended = false;  // released last frame; the slot frees at the next pass
    bool over = false;   // hit an interface element in this frame's pass
    PointerEventData data;
};

struct Installed {
    World* world;
    std::weak_ptr<int> alive;  // expires with the world's system list
};

struct EventState {
    std::vector<UiDrawItem> items;
    Pointer mouse;
    std::array<Pointer, kMaxTouches> touches;
    int dragThreshold = 10;
    std::vector<Installed> installed;
};
EventState& S() {
    static EventState s;
    return s;
}

// The list is bottom first, so the first match from the back is the topmost graphic. Items that
// are not hittable let the pointer through to what lies below.
Graphic* HitTest(const std::vector<UiDrawItem>& items, Vector2 p) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->hittable && ItemContains(*it, p)) return const_cast<Graphic*>(it->graphic);
    return nullptr;
}

// Implementing a handler interface is not enough: the component must also be active and enabled,
// and one that has a filter can refuse single kinds of event.
template <class Handler>
bool Accepts(Component* c, PointerEventKind kind, Handler*& out) {
    if (!c->IsActiveAndEnabled()) return false;
    out = dynamic_cast<Handler*>(c);
    if (out == nullptr) return false;
    if (auto* filter = dynamic_cast<IPointerEventFilter*>(c)) return filter->HandlesPointerEvent(kind);
    return true;
}

// Calls every component of go that handles the kind. Handlers may destroy
// the object or its components; the handle and the index guard that.
template <class Handler, class Call>
bool Execute(GameObject* target, PointerEventKind kind, Call&& call) {
    if (target == nullptr) return false;
    Ref<GameObject> go(target);
    bool any = false;
    // The handle and the component count are read again on each round, because the handler just
    // called may have changed both.
    for (std::size_t i = 0; go && i < go->Components().size(); ++i) {
        Handler* h = nullptr;
        if (!Accepts<Handler>(go->Components()[i].get(), kind, h)) continue;
        any = true;
        call(*h);
    }
    return any;
}

// Moving from button A to button B, both directly under panel P, sends exit to A and enter to B; P
// hears nothing, as it contains both. A null target exits the whole old chain up to the root.
void SendEnterExit(Pointer& p, GameObject* target) {
    const Ref<GameObject> newTarget(target);
    const Ref<GameObject> old = p.data.pointerEnter;
    if (old == newTarget) return;
    // Exit the old chain below the common ancestor, then enter the new one.
    // Handlers may destroy objects on either chain; the walk stops there.
    for (Ref<GameObject> cur = old; cur;) {
        if (newTarget && newTarget->transform()->IsChildOf(cur->transform())) break;
        Execute<IPointerExitHandler>(cur.Get(), PointerEventKind::Exit,
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        if (!cur) break;
        Transform* parent = cur->transform()->Parent();
        cur = parent ? parent->gameObject() : nullptr;
    }
    // Set between the two walks, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    p.data.pointerEnter = newTarget;
    for (Ref<GameObject> cur = newTarget; cur;) {
        if (old && old->transform()->IsChildOf(cur->transform())) break;
        Execute<IPointerEnterHandler>(cur.Get(), PointerEventKind::Enter,
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
        if (!cur) break;
        Transform* parent = cur->transform()->Parent();
        cur = parent ? parent->gameObject() : nullptr;
    }
}

// The pressed object is the nearest one that takes pointer down or, failing that, the nearest that
// takes clicks. Release compares it with the click target, so it must be recorded even when no
// down handler ran.
void Press(Pointer& p, const Ref<GameObject>& over) {
    PointerEventData& d = p.data;
    d.eligibleForClick = true;
    d.delta = Vector2(0.0f);
    d.dragging = false;
    d.pressed = true;
    d.pressPosition = d.position;
    d.rawPointerPress = over;
    Ref<GameObject> pressed = FindEventHandler<IPointerDownHandler>(over.Get(), PointerEventKind::Down);
    if (pressed)
        Execute<IPointerDownHandler>(pressed.Get(), PointerEventKind::Down,
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        pressed = FindEventHandler<IPointerClickHandler>(over.Get(), PointerEventKind::Click);
    d.pointerPress = pressed;
    // Looked up apart from the pressed object, so a button inside a scrolling list can take the
    // press while the list takes the drag.
    GameObject* drag = FindEventHandler<IDragHandler>(over.Get(), PointerEventKind::Drag);
    d.pointerDrag = drag;
    if (drag != nullptr)
        Execute<IInitializePotentialDragHandler>(
            drag, PointerEventKind::InitializeDrag,
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.pressed || !d.pointerDrag) return;
    const bool moving = d.delta != Vector2(0.0f);
    if (!d.dragging && moving) {
        const Vector2 moved = d.position - d.pressPosition;
        const float threshold = static_cast<float>(S().dragThreshold);
        // Measured from the press position, not per frame, so slow movement adds up. With the
        // default threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag; (6,
        // 7) gives 85 and does not.
        if (glm::dot(moved, moved) >= threshold * threshold) {
            Execute<IBeginDragHandler>(d.pointerDrag.Get(), PointerEventKind::BeginDrag,
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // A drag taken by another object than the pressed one cancels the press.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        Execute<IPointerUpHandler>(d.pointerPress.Get(), PointerEventKind::Up,
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // The pressed object has had its pointer up, so clearing these keeps Release from sending
        // a second one or a click. When one object takes both press and drag, none of this runs
        // and a click can still follow the drag.
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (moving && d.pointerDrag)
        Execute<IDragHandler>(d.pointerDrag.Get(), PointerEventKind::Drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends up, then click, then end drag, and clears the press. A canceled touch still gets up and
// end drag, so handlers can undo their pressed state, but no click.
void Release(Pointer& p, const Ref<GameObject>& over, bool canceled) {
    PointerEventData& d = p.data;
    if (!d.pressed) return;
    const Ref<GameObject> pressed = d.pointerPress;
    if (pressed)
        Execute<IPointerUpHandler>(pressed.Get(), PointerEventKind::Up,
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Both ends must resolve to the same object: pressing a button's label and releasing on its
    // icon clicks the button. A child that takes pointer down but not clicks keeps its parent
    // button from being clicked, since the two objects differ.
    GameObject* clickTarget = FindEventHandler<IPointerClickHandler>(over.Get(), PointerEventKind::Click);
    if (!canceled && pressed && pressed.Get() == clickTarget && d.eligibleForClick) {
        ++d.clickCount;
        Execute<IPointerClickHandler>(pressed.Get(), PointerEventKind::Click,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging && d.pointerDrag)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), PointerEventKind::EndDrag,
                                 [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.pressed = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.rawPointerPress = nullptr;
}

void Move(Pointer& p, Vector2 position) {
    // Must come before the new position is stored, or the delta would be zero.
    p.data.delta = position - p.data.position;
    p.data.position = position;
}

// Also records the result in the slot, where IsPointerOverGameObject and PointerTarget read it
// until the next pass.
GameObject* Hit(Pointer& p) {
    Graphic* g = HitTest(S().items, p.data.position);
    p.over = g != nullptr;
    p.data.hitGraphic = g;
    return g != nullptr ? g->gameObject() : nullptr;
}

void ProcessMouse() {
    Pointer& p = S().mouse;
    // Once the mouse has been seen it is processed even when absent, so a press under way can
    // still be released.
    if (!Input::MousePresent() && !p.used) return;
    p.used = true;
    p.data.pointerId = PointerEventData::kMouseId;
    Move(p, Input::MousePosition());
    // Handlers may destroy what the pointer is over; the handle sees that.
    const Ref<GameObject> over(Hit(p));
    // Enter goes out before down, and the drag step runs before the release so that the last
    // movement counts. A press and release within one frame therefore still go through in order.
    if (Input::GetMouseButtonDown(0)) {
        SendEnterExit(p, over.Get());
        Press(p, over);
    }
    Drag(p);
    if (Input::GetMouseButtonUp(0)) Release(p, over, false);
    SendEnterExit(p, over.Get());
    const Vector2 scroll = Input::MouseScrollDelta();
    if (scroll != Vector2(0.0f) && over) {
        // Holds the scroll amount only while the handlers run; it is zero again afterwards.
        p.data.scrollDelta = scroll;
        GameObject* target = FindEventHandler<IScrollHandler>(over.Get(), PointerEventKind::Scroll);
        Execute<IScrollHandler>(target, PointerEventKind::Scroll, [&](IScrollHandler& h) { h.OnScroll(p.data); });
        p.data.scrollDelta = Vector2(0.0f);
    }
}

// Returns the slot a finger already owns, or claims a free one if create is set. Null means an
// unknown finger or no free slot.
Pointer* TouchSlot(int fingerId, bool create) {
    auto& touches = S().touches;
    for (Pointer& p : touches)
        if (p.used && p.data.pointerId == fingerId) return &p;
    if (!create) return nullptr;
    for (Pointer& p : touches)
        if (!p.used) {
            p = Pointer{};
            p.used = true;
            p.data.pointerId = fingerId;
            return &p;
        }
    return nullptr;
}

void ProcessTouches() {
    // Ended touches are cleared here and not on release, so queries made later in the release
    // frame can still tell what the finger was over.
    for (Pointer& p : S().touches)
        if (p.used && p.ended) p = Pointer{};
    for (const Touch& t : Input::Touches()) {
        Pointer* p = TouchSlot(t.fingerId, t.phase == TouchPhase::Began);
        if (p == nullptr) continue;
        // A new slot starts at position zero; without this the first delta would be the whole
        // touch position, and enter handlers would see it.
        if (t.phase == TouchPhase::Began) p->data.position = t.position;
        Move(*p, t.position);
        const Ref<GameObject> over(Hit(*p));
        switch (t.phase) {
            case TouchPhase::Began:
                SendEnterExit(*p, over.Get());
                Press(*p, over);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Enter and exit are not sent while the finger moves: a touch enters when it
                // begins and exits when it ends.
                Drag(*p);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Drag(*p);
                Release(*p, over, t.phase == TouchPhase::Canceled);
                SendEnterExit(*p, nullptr);
                p->ended = true;
                if (t.phase == TouchPhase::Canceled) p->over = false;
                break;
        }
    }
}

}  // namespace

// Climbs from the object itself to the root and returns the first one with an accepting component,
// so a hit on a label reaches the button around it. Null when go is null or nothing accepts.
template <class Handler>
GameObject* FindEventHandler(GameObject* go, PointerEventKind kind) {
    for (Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->Parent()) {
        for (const auto& c : t->gameObject()->Components()) {
            Handler* h = nullptr;
            if (Accepts<Handler>(c.get(), kind, h)) return t->gameObject();
        }
    }
    return nullptr;
}

// The template's body is in this source file, so a handler type used from another file needs an
// instantiation here, or linking fails.
template GameObject* FindEventHandler<IPointerEnterHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IPointerExitHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IPointerDownHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IPointerUpHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IPointerClickHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IInitializePotentialDragHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IBeginDragHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IDragHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IEndDragHandler>(GameObject*, PointerEventKind);
template GameObject* FindEventHandler<IScrollHandler>(GameObject*, PointerEventKind);

int EventSystem::PixelDragThreshold() { return S().dragThreshold; }
// Negative values become 0, at which any movement starts a drag.
void EventSystem::SetPixelDragThreshold(int pixels) { S().dragThreshold = std::max(0, pixels); }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId == PointerEventData::kMouseId) return S().mouse.used && S().mouse.over;
    const Pointer* p = TouchSlot(pointerId, false);
    return p != nullptr && p->over;
}

GameObject* EventSystem::PointerTarget(int pointerId) {
    const Pointer* p = pointerId == PointerEventData::kMouseId ? &S().mouse : TouchSlot(pointerId, false);
    // The graphic is tested as well as the flag, because a handler may have destroyed it since the
    // pass.
    if (p == nullptr || !p->over || !p->data.hitGraphic) return nullptr;
    return p->data.hitGraphic->gameObject();
}

// Lists hits topmost first. It gathers a fresh list of its own, so it reflects the current objects
// and leaves the list used by Process untouched.
void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& out) {
    out.clear();
    std::vector<UiDrawItem> items;
    CollectDrawList(items);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->hittable && ItemContains(*it, screenPoint)) out.push_back(const_cast<Graphic*>(it->graphic));
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<UiDrawItem> items;
    CollectDrawList(items);
    return HitTest(items, screenPoint);
}

void EventSystem::Process() {
    // Has to come first, as both pointer steps hit test against this list.
    CollectDrawList(S().items);
    ProcessMouse();
    ProcessTouches();
}

// Canvas::Awake calls this for each canvas, so a world that is already listed must not get the
// systems twice. Expired entries are dropped on the way, which lets a new world at a reused
// address be installed.
void EventSystem::Install(World& world) {
    auto& list = S().installed;
    for (auto it = list.begin(); it != list.end();) {
        if (it->alive.expired()) {
            it = list.erase(it);
        } else if (it->world == &world) {
            return;
        } else {
            ++it;
        }
    }
    auto alive = std::make_shared<int>(0);
    list.push_back({&world, alive});
    // The pass does not use the token; capturing it is what keeps it alive once this function
    // returns. Without the capture the entry would expire at once, and the next canvas would add
    // all three systems again.
    world.AddSystem(World::SystemPhase::Early, [alive] { EventSystem::Process(); });
    world.AddSystem(World::SystemPhase::Late, [] { Animator::TickAll(); });
    world.AddSystem(World::SystemPhase::EndOfFrame, [] { LayoutRebuilder::RebuildAll(); });
}

// The list of installed worlds is kept: a world that still has its systems would otherwise get a
// second set from its next canvas.
void EventSystem::Reset() {
    auto& s = S();
    s.items.clear();
    s.mouse = Pointer{};
    for (Pointer& p : s.touches) p = Pointer{};
    s.dragThreshold = 10;
}

}  // namespace engine
