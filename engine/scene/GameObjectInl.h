// Templates of GameObject and Component that need the whole transform.
// Included at the end of GameObject.h and Transform.h; the guard lets the
// body in only once both classes are complete, whichever came first.
#if defined(BH_TRANSFORM_DEFINED) && !defined(BH_GAMEOBJECT_INL)
#define BH_GAMEOBJECT_INL

namespace engine {

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : mTransform->Children()) {
        const GameObject* go = child->gameObject();
        if (!includeInactive && !go->ActiveSelf()) continue;
        if (!go->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = mTransform; t != nullptr; t = t->Parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return mOwner ? mOwner->GetComponent<T>() : nullptr;
}

}  // namespace engine
#endif
