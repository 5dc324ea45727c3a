/*
 * Maintains the scene tree: parents own their children and components, and children point back
 * with a plain pointer. Only a root knows its scene, so the other methods reach it by climbing
 * through scene(). A change to the tree is made first and then reported to the scene; if that
 * scene is loaded, creation comes next and activation last. In a detached tree or a scene not yet
 * loaded, the same calls just build the structure and no hooks run from here.
 */
#include "platform/Object.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace mt::platform {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

Scene* Object::scene() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->ownerScene_;
}

Object& Object::addChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    Scene* s = scene();
    // The scene hears of the new subtree even before it is loaded; creating and activating it wait
    // for a loaded scene.
    if (s) s->treeGained(*raw);
    if (s && s->loaded()) {
        s->createTree(*raw);
        s->syncActivation(*raw);
    }
    return *raw;
}

Object& Object::insertChild(std::unique_ptr<Object> child, std::size_t index) {
    Object* raw = child.get();
    raw->parent_ = this;
    // An index past the end is clamped: 9 among 3 children becomes 3, an append.
    const std::size_t at = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    Scene* s = scene();
    if (s) s->treeGained(*raw);
    if (s && s->loaded()) {
        s->createTree(*raw);
        s->syncActivation(*raw);
    }
    return *raw;
}

void Object::setParent(Object& newParent, std::size_t index) {
    if (!parent_ || destroyed_) return;
    // The walk starts at newParent itself, so moving an object under itself or a descendant is
    // refused; it would cut the subtree off in a cycle that owns itself.
    for (const Object* o = &newParent; o; o = o->parent_) {
        if (o == this) return;
    }
    auto it = std::find_if(parent_->children_.begin(), parent_->children_.end(),
                           [&](const auto& c) { return c.get() == this; });
    if (it == parent_->children_.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy this very object.
    std::unique_ptr<Object> owned = std::move(*it);
    parent_->children_.erase(it);
    // The index counts after the removal: in [A, B, C], moving A to 2 leaves [B, C] and then gives
    // [B, C, A].
    const std::size_t at = std::min(index, newParent.children_.size());
    newParent.children_.insert(newParent.children_.begin() + static_cast<std::ptrdiff_t>(at),
                               std::move(owned));
    parent_ = &newParent;
    // The order of the tree changed, and with it which component of a kind comes first.
    if (Scene* s = scene()) s->treeChanged();
    // Created once, in its first scene; only whether it is switched on can change with the move.
    if (Scene* s = scene(); s && s->loaded()) s->syncActivation(*this);
}

std::size_t Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

Object& Object::createChild(std::string name) {
    return addChild(std::make_unique<Object>(std::move(name)));
}

std::unique_ptr<Object> Object::detachChild(Object& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    // The scene is told while the child's parent link still stands, so the leaving tree can still
    // reach its scene through scene().
    if (Scene* s = scene()) s->treeLost(*owned);
    owned->parent_ = nullptr;
    return owned;
}

std::unique_ptr<Component> Object::detachComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    // Once created_ is set, the component can no longer be taken out this way.
    if (it == components_.end() || component.created_) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    if (Scene* s = scene()) s->treeChanged();
    return owned;
}

SceneDataError Object::dataError(const std::string& what) const {
    const Scene* s = scene();
    return SceneDataError((s ? "scene '" + s->name() + "': " : std::string()) + "'" + path() +
                          "' " + what);
}

Object* Object::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        // Destroyed children still in the list are skipped, so a replacement of the same name can
        // be found. Among duplicates the first in child order wins.
        if (c->name_ == name && !c->destroyed_) return c.get();
    }
    return nullptr;
}

Object& Object::requireChild(std::string_view name) const {
    if (Object* c = findChild(name)) return *c;
    throw dataError("has no child named '" + std::string(name) + "'");
}

std::string Object::path() const {
    std::string out = name_;
    // The climb stops before the scene's root, so its name is left out: Panel in Canvas under the
    // root gives "Canvas/Panel". In a detached tree the topmost name is included.
    for (const Object* o = parent_; o && !o->ownerScene_; o = o->parent_)
        out.insert(0, o->name_ + '/');
    return out;
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // Empty steps are skipped, so "Canvas//Panel" finds the same object as "Canvas/Panel", and
        // an empty path gives this object.
        if (!step.empty()) {
            at = at->findChild(step);
            if (!at) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void Object::setActive(bool active) {
    // Setting the same value again does nothing, so no hooks are run twice.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Scene* s = scene(); s && s->loaded()) s->syncActivation(*this);
}

Vec3 Object::position() const {
    // Positions simply add up; localScale of the parents plays no part.
    Vec3 p = localPosition;
    for (const Object* o = parent_; o; o = o->parent_) {
        p.x += o->localPosition.x;
        p.y += o->localPosition.y;
        p.z += o->localPosition.z;
    }
    return p;
}

void Object::setPosition(Vec3 world) {
    Vec3 base = parent_ ? parent_->position() : Vec3{};
    // The inverse of position(): with the parent at x 10, a world x of 12 is stored as 2.
    localPosition = {world.x - base.x, world.y - base.y, world.z - base.z};
}

void Object::attachComponent(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component* raw = component.get();
    // Narrows the component's hooks to those its class overrides, while overridden_ keeps the full
    // set.
    raw->hooks_ &= hooks;
    raw->overridden_ = hooks;
    raw->object_ = this;
    components_.push_back(std::move(component));
    Scene* s = scene();
    if (s) s->componentGained(*raw);
    if (!s || !s->loaded()) return;
    s->registerComponent(*raw);
    raw->created_ = true;
    raw->onCreate();
    // onCreate may have destroyed the component, switched the object off or already brought about
    // its activation, so all three are checked again afterwards. The flag is set before
    // onActivate, so code run from that hook sees it as notified.
    if (!raw->destroyed_ && activeInHierarchy() && !raw->activeNotified_) {
        raw->activeNotified_ = true;
        ++s->engine().liveEpoch_;
        raw->onActivate();
    }
}

}  // namespace mt::platform
