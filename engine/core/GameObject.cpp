/*
 * Implements the object tree: creating, parenting, activating, searching, messaging, cloning and
 * destroying objects. Ownership runs through unique_ptr from a scene to its roots and from a
 * parent to its children, so a move takes the owner out of one list and puts it in another. An
 * object counts as active only with a scene and an unbroken chain of active parents. When that
 * state changes, the subtree is walked and its components are passed to the current Engine, which
 * runs the hooks. Destroy queues a request with the engine, while DestroyImmediate notifies and
 * frees the subtree at once.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Empty parts are dropped: "/A//B/" gives "A" and "B", and an empty path gives an empty list. The
// parts are views into path and last only as long as its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Wakes the object's own components before its children. Both loops use an index and read the size
// again on each pass, because Awake or OnEnable may add components or children, which would
// invalidate iterators. A component met twice is harmless, as the engine's flags block a second
// hook.
void ActivateSubtree(GameObject* o) {
    if (!o->activeInHierarchy()) return;
    for (std::size_t i = 0; i < o->AllComponents().size(); ++i)
        Engine::Current().ActivateComponent(o->AllComponents()[i].get());
    for (std::size_t i = 0; i < o->Children().size(); ++i) ActivateSubtree(o->Children()[i].get());
}

// Tests activeSelf, not activeInHierarchy: SetActive has already cleared the flag at the top, so
// everything below reads inactive by now.
void DeactivateSubtree(GameObject* o) {
    if (!o->activeSelf()) return;  // its components were never enabled by this parent
    for (std::size_t i = 0; i < o->AllComponents().size(); ++i)
        Engine::Current().DeactivateComponent(o->AllComponents()[i].get());
    for (std::size_t i = 0; i < o->Children().size(); ++i) DeactivateSubtree(o->Children()[i].get());
}
}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)) {
    // The transform goes in first and keeps slot 0, which EnsureRectTransform relies on when it
    // swaps the transform.
    auto t = std::make_unique<Transform>();
    t->owner = this;
    transformComponent = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so handles to them read null before their parent's do.
    children.clear();
    components.clear();
}

// Without a parent the object becomes a root of the active scene, which needs a current engine.
// That path runs no hooks; components added later are activated by Attach.
GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (rect) raw->EnsureRectTransform();
    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else {
        Scene* scene = Engine::Current().Scenes().GetActiveScene();
        raw->SetSceneRecursive(scene);
        scene->AddRoot(std::move(owned));
    }
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject)
        if (!o->activeSelfFlag) return false;
    // An object outside a scene reads inactive whatever its flags say. CloneTree depends on this
    // to assemble a copy without running hooks.
    return owningScene != nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelfFlag == value) return;
    bool wasActive = activeInHierarchy();
    if (!value) {
        // Cleared first, so OnDisable handlers see the object inactive and
        // its routines stop with it.
        activeSelfFlag = false;
        if (wasActive) {
            for (std::size_t i = 0; i < components.size(); ++i)
                Engine::Current().DeactivateComponent(components[i].get());
            for (std::size_t i = 0; i < children.size(); ++i) DeactivateSubtree(children[i].get());
        }
        return;
    }
    activeSelfFlag = true;
    if (!wasActive) ActivateSubtree(this);
}

// Runs hooks only if the move changed the effective state, so going from one active parent to
// another calls neither OnDisable nor OnEnable.
void GameObject::PropagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now) {
        ActivateSubtree(this);
    } else {
        // Deactivation must see the object as it was; flip back briefly.
        for (auto& c : components) Engine::Current().DeactivateComponent(c.get());
        for (auto& child : children) DeactivateSubtree(child.get());
    }
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transformComponent); }

Scene* GameObject::scene() const { return owningScene; }

Transform* GameObject::EnsureRectTransform() {
    if (transformComponent->IsRectTransform()) return transformComponent;
    auto rt = std::make_unique<RectTransform>();
    rt->owner = this;
    rt->localPosition = transformComponent->localPosition;
    rt->localRotation = transformComponent->localRotation;
    rt->localScale = transformComponent->localScale;
    rt->anchoredPosition = transformComponent->localPosition.XY();
    // Redirected before the slot is overwritten, because that assignment deletes the old
    // transform. Transform pointers taken before the swap are invalid after it.
    transformComponent = rt.get();
    components[0] = std::move(rt);
    return transformComponent;
}

// Takes ownership. On an object that is active in a scene, Awake and, for an enabled component,
// OnEnable run before this returns.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    if (Engine::HasCurrent()) Engine::Current().ActivateComponent(raw);
}

void GameObject::RemoveDestroyedComponents() {
    std::erase_if(components, [this](const std::unique_ptr<Component>& c) {
        return c.get() != transformComponent && c->engineState().destroyRequested;
    });
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[index].get();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // Each step takes the first live child of that name and never backs up: with two children "A",
    // of which only the second holds "B", the path "A/B" gives null. Inactive children match too.
    for (auto part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (auto& child : current->children)
            if (child->name == part && !child->destroyRequested) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// Hands ownership to the caller, and dropping the result deletes the child. The scene pointer is
// left as it was, so a caller that moves the object elsewhere has to set it.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->get() == child) {
            auto owned = std::move(*it);
            children.erase(it);
            owned->parentObject = nullptr;
            return owned;
        }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* s) {
    owningScene = s;
    for (auto& child : children) child->SetSceneRecursive(s);
}

// An index below 0 or past the end appends. Parent and scene are set before activation, because
// activeInHierarchy reads both. If this object has no scene itself, nothing wakes until the whole
// tree enters one.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parentObject = this;
    raw->SetSceneRecursive(owningScene);
    if (index < 0 || index > childCount())
        children.push_back(std::move(child));
    else
        children.insert(children.begin() + index, std::move(child));
    if (owningScene && Engine::HasCurrent()) ActivateSubtree(raw);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject) return;
    // The walk starts at newParent itself, so an object is also refused as its own parent; either
    // case would close a cycle of owners.
    for (GameObject* p = newParent; p; p = p->parentObject)
        if (p == this) {
            Log::Error("[GameObject] Cannot make '" + name + "' a child of its own descendant '" + newParent->name + "'");
            return;
        }
    // Read before the detach, since world values depend on the old parent chain.
    Vector3 worldPos = transformComponent->position();
    float worldRot = transformComponent->rotation();
    Vector3 worldScale = transformComponent->lossyScale();
    bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parentObject)
        self = parentObject->DetachChild(this);
    else if (owningScene)
        self = owningScene->TakeRoot(this);
    if (!self) return;

    if (newParent) {
        parentObject = newParent;
        SetSceneRecursive(newParent->owningScene);
        // Pushed directly and not through AdoptChild, which would run hooks at once. Here they
        // wait for PropagateActive at the end, when the world placement has been restored.
        newParent->children.push_back(std::move(self));
    } else {
        Scene* target = owningScene ? owningScene : Engine::Current().Scenes().GetActiveScene();
        SetSceneRecursive(target);
        target->AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        transformComponent->SetPosition(worldPos);
        transformComponent->SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->transformComponent->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent axis
        // of 0 can't be divided by, so the world value is kept there.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transformComponent->localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                          safeDiv(worldScale.z, parentScale.z)};
    }
    PropagateActive(wasActive);
}

int GameObject::GetSiblingIndex() const {
    if (!parentObject && !owningScene) return 0;
    const auto& list = parentObject ? parentObject->children : owningScene->Roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parentObject) {
        if (!owningScene) return;
        auto owned = owningScene->TakeRoot(this);
        auto& roots = const_cast<std::vector<std::unique_ptr<GameObject>>&>(owningScene->Roots());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, std::move(owned));
        return;
    }
    auto& list = parentObject->children;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    // The index counts places after the removal: in A, B, C, moving A to 2 leaves B, C and gives
    // B, C, A. An index of 9 is clamped to the same place and a negative one to 0.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const GameObject* p = parentObject; p; p = p->parentObject) path = p->name + "/" + path;
    return path;
}

bool GameObject::SendMessage(std::string_view message, const std::any& argument, bool requireReceiver) {
    // Receivers are collected as handles first, because a message may destroy a component or add
    // one to the list. The result says whether a receiver was found at the start, even if it was
    // gone when its turn came. Inactive objects receive messages too.
    std::vector<Handle<Component>> receivers;
    for (auto& c : components)
        if (c->HandlesMessage(message) && !c->engineState().destroyRequested) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.Get()) c->ReceiveMessage(message, argument);
    if (receivers.empty() && requireReceiver)
        Log::Error("[GameObject] SendMessage " + std::string(message) + " has no receiver! (object '" + Path() + "')");
    return !receivers.empty();
}

void GameObject::BroadcastMessage(std::string_view message, const std::any& argument, bool requireReceiver,
                                  bool includeInactive) {
    std::vector<Handle<GameObject>> targets;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->activeInHierarchy()) continue;
        targets.emplace_back(o);
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
    }
    bool any = false;
    // The objects are asked without requireReceiver, so a broadcast that nobody handles logs one
    // error, not one per object.
    for (auto& t : targets)
        if (GameObject* o = t.Get()) any |= o->SendMessage(message, argument, false);
    if (!any && requireReceiver)
        Log::Error("[GameObject] BroadcastMessage " + std::string(message) + " has no receiver! (object '" + Path() +
                   "')");
}

void GameObject::Destroy(GameObject* object, float delay) {
    if (object && Engine::HasCurrent()) Engine::Current().QueueDestroy(object, delay);
}

void GameObject::Destroy(Component* component) {
    if (component && Engine::HasCurrent()) Engine::Current().QueueDestroy(component);
}

// Works bottom up: the children are notified before this object's own components, and an enabled
// component of an active object gets OnDisable before OnDestroy.
void GameObject::NotifyDestroy() {
    bool wasActive = activeInHierarchy();
    for (auto& child : children) child->NotifyDestroy();
    for (auto& c : components) {
        if (wasActive && Engine::HasCurrent()) Engine::Current().DeactivateComponent(c.get());
        auto& st = c->engineState();
        if (st.awoken) {
            // Cleared before the call, so OnDestroy isn't run again if the handler leads back
            // here.
            st.awoken = false;
            Invoke("[" + std::string(c->TypeName()) + "] OnDestroy", [&] { c->OnDestroy(); });
        }
        st.destroyRequested = true;
    }
    destroyRequested = true;
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Must run while the object is still attached: activeInHierarchy needs the parent and scene to
    // tell whether OnDisable is due.
    object->NotifyDestroy();
    if (object->parentObject)
        object->parentObject->DetachChild(object);  // the returned owner deletes it here
    else if (object->owningScene)
        object->owningScene->TakeRoot(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || !Engine::HasCurrent()) return;
    if (object->parentObject) {
        Log::Warning("[GameObject] DontDestroyOnLoad only works for root objects: '" + object->name + "'");
        return;
    }
    Scene* persistent = Engine::Current().Scenes().PersistentScene();
    if (object->owningScene == persistent) return;
    auto owned = object->owningScene ? object->owningScene->TakeRoot(object) : nullptr;
    if (!owned) return;
    object->SetSceneRecursive(persistent);
    persistent->AddRoot(std::move(owned));
}

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject& original, std::set<std::string>& warned);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    // Shared by the whole copy, so a component type that can't be copied is reported once per
    // Instantiate, not once per object.
    std::set<std::string> warned;
    std::unique_ptr<GameObject> clone = CloneTree(original, warned);
    clone->name = original.name + "(Clone)";
    GameObject* raw = clone.get();
    Vector3 worldPos = original.transform()->position();
    if (parent) {
        parent->AdoptChild(std::move(clone));
    } else {
        Scene* scene = Engine::Current().Scenes().GetActiveScene();
        raw->SetSceneRecursive(scene);
        scene->AddRoot(std::move(clone));
        // This branch bypasses AdoptChild, which wakes the clone in the other one, so the
        // activation is explicit.
        ActivateSubtree(raw);
    }
    // An active clone has already run Awake and OnEnable here; they saw the position given by the
    // copied local values.
    if (worldPositionStays) raw->transform()->SetPosition(worldPos);
    return raw;
}

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject& original, std::set<std::string>& warned) {
    GameObject* made = GameObject::Create(original.name, nullptr, original.transform()->IsRectTransform());
    // Create placed it in the active scene; take it back out so the clone is
    // assembled detached and wakes up only once it is complete.
    std::unique_ptr<GameObject> clone = made->scene()->TakeRoot(made);
    // With no scene the clone reads inactive, so SetActive and Attach below only store state and
    // call no hooks.
    clone->SetSceneRecursive(nullptr);
    clone->tag = original.tag;
    clone->layer = original.layer;
    clone->SetActive(original.activeSelf());
    Transform* t = clone->transform();
    const Transform* ot = original.transform();
    t->localPosition = ot->localPosition;
    t->localRotation = ot->localRotation;
    t->localScale = ot->localScale;
    if (auto* ort = dynamic_cast<const RectTransform*>(ot)) {
        auto* rt = static_cast<RectTransform*>(t);
        rt->anchorMin = ort->anchorMin;
        rt->anchorMax = ort->anchorMax;
        rt->pivot = ort->pivot;
        rt->anchoredPosition = ort->anchoredPosition;
        rt->sizeDelta = ort->sizeDelta;
    }
    for (auto& c : original.AllComponents()) {
        if (c.get() == ot || c->engineState().destroyRequested) continue;
        auto copy = c->Clone();
        if (!copy) {
            std::string type(c->TypeName());
            if (warned.insert(type).second)
                Log::Warning("[GameObject] Instantiate: component " + type + " of '" + original.name +
                             "' cannot be copied and is left out");
            continue;
        }
        clone->Attach(std::move(copy));
    }
    for (auto& child : original.Children()) {
        if (child->destroyRequested) continue;
        // Nested copies keep their plain names; only the top object gets "(Clone)", from
        // Instantiate.
        auto childClone = CloneTree(*child, warned);
        clone->AdoptChild(std::move(childClone));
    }
    return clone;
}
}  // namespace

std::vector<GameObject*> GameObject::AllRoots() {
    std::vector<GameObject*> roots;
    // Without an engine the list is empty, so the searches built on it find nothing instead of
    // failing.
    if (!Engine::HasCurrent()) return roots;
    for (Scene* s : Engine::Current().Scenes().LoadedScenes())
        for (auto& r : s->Roots())
            if (!r->destroyRequested) roots.push_back(r.get());
    return roots;
}

namespace {
GameObject* FindByName(GameObject* o, std::string_view name, bool includeInactive) {
    // An inactive object ends the search of its subtree unless includeInactive is set, as nothing
    // below it can be active.
    if (o->destroyRequested || (!includeInactive && !o->activeInHierarchy())) return nullptr;
    if (o->name == name) return o;
    for (auto& child : o->Children())
        if (auto* f = FindByName(child.get(), name, includeInactive)) return f;
    return nullptr;
}

void CollectByTag(GameObject* o, std::string_view tag, std::vector<GameObject*>& out) {
    if (o->destroyRequested || !o->activeInHierarchy()) return;
    if (o->tag == tag) out.push_back(o);
    for (auto& child : o->Children()) CollectByTag(child.get(), tag, out);
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) {
        for (GameObject* root : AllRoots())
            if (auto* f = FindByName(root, parts[0], includeInactive)) return f;
        return nullptr;
    }
    // A path: its first name is any object, the rest its descendants by path.
    std::string_view rest = nameOrPath.substr(nameOrPath.find(parts[0]) + parts[0].size());
    std::vector<GameObject*> stack;
    for (GameObject* root : AllRoots()) stack.push_back(root);
    // Reversed so that the first root is popped first; children are pushed in reverse below to
    // keep the same order.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->destroyRequested || (!includeInactive && !o->activeInHierarchy())) continue;
        if (o->name == parts[0]) {
            // For "A/B/C", rest is "/B/C", whose leading slash SplitPath ignores. An "A" without
            // that path below it doesn't end the search, which goes on with its children and the
            // other objects. The member Find also returns inactive descendants, hence the check
            // that follows.
            GameObject* f = o->Find(rest);
            if (f && (includeInactive || f->activeInHierarchy())) return f;
        }
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Matches come root by root, each object before its children; inactive objects are left out along
// with their subtrees.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : AllRoots()) CollectByTag(root, tag, out);
    return out;
}

}  // namespace engine
