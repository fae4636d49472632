/*
 * Keeps the tree of scene objects: world poses, who is shown, and destruction. A pose is computed
 * when it is read; a change only marks the subtree stale and calls OnMoved(). An odd show count
 * means shown: RefreshShown() first updates the counts in the subtree, then refreshes the
 * behaviours affected. DestroyNow() runs the last callbacks, expires the tree and hands it to the
 * scene, which frees it at the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/application.h"

namespace Engine {
namespace {

/// An axis on which the parent has no size keeps the value that it had.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int i = 0; i < 3; ++i) fallback[i] = divisor[i] == 0 ? fallback[i] : value[i] / divisor[i];
  return fallback;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(local.position, value) != value) MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (std::exchange(local.rotation, value) != value) MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(local.scale, value) != value) MarkPoseStale();
}

Vec3 SceneObject::scale() const { return up ? up->scale() * local.scale : local.scale; }

void SceneObject::SetPosition(Vec3 value) {
  if (!parent()) return SetLocalPosition(value);
  const Mat4& space = up->matrix();
  // A parent flattened on an axis has no inverse, so the object stays where it is.
  if (glm::determinant(glm::mat3(space)) == 0) return;
  // With the parent unturned at x = 10 and scaled by 2, a world x of 16 becomes (16 - 10) / 2 = 3.
  SetLocalPosition(glm::inverse(glm::mat3(space)) * (value - Vec3(space[3])));
}

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent() ? glm::conjugate(up->rotation()) * value : value);
}

void SceneObject::UpdatePose() const {
  worldMatrix = Compose(local.position, local.rotation, local.scale);
  worldRotation = local.rotation;
  if (parent()) {
    // matrix() brings the parent's rotation up to date too, so it must come before the direct read
    // of up->worldRotation.
    worldMatrix = up->matrix() * worldMatrix;
    worldRotation = up->worldRotation * worldRotation;
  }
  poseIsStale = false;
}

void SceneObject::MarkPoseStale() {
  // Reading a pose reads its ancestors', so everything under a stale object is stale already.
  if (std::exchange(poseIsStale, true)) return;
  for (const auto& behaviour : ownBehaviours) {
    if (behaviour->IsRunning()) behaviour->OnMoved();
  }
  for (const auto& child : ownChildren) child->MarkPoseStale();
}

SceneObject& SceneObject::Child(size_t index) const {
  if (index >= ownChildren.size()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *ownChildren[index];
}

SceneObject& SceneObject::AddChild(std::string childName) {
  auto child = std::make_unique<SceneObject>();
  child->name = std::move(childName);
  return Adopt(std::move(child));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *ownChildren.emplace_back(std::move(child));
  adopted.up = this;
  adopted.MarkPoseStale();
  adopted.RefreshShown();
  return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = up->ownChildren;
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& s) { return s.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*place);
  // The base of a reverse iterator is one past its element, so the next one's base is the element
  // itself, by now an empty pointer.
  siblings.erase(std::next(place).base());
  up = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* newParent) {
  SceneObject& target = newParent ? *newParent : App().scene.root();
  // Starts at the target itself, so a move under the object or one of its descendants is refused
  // before anything changes; a cycle would cut the tree off from the root.
  for (const SceneObject* ancestor = &target; ancestor; ancestor = ancestor->up) {
    if (ancestor == this) throw std::invalid_argument(Path() + " cannot be moved under itself");
  }
  // Read under the old parent, since Detach() clears the link that the world pose depends on.
  const Vec3 worldPosition = position(), worldScale = scale();
  const Quat turn = rotation();
  target.ownChildren.push_back(Detach());
  up = &target;
  MarkPoseStale();
  SetPosition(worldPosition);
  SetRotation(turn);
  // A world scale of 6 under a parent scale of 2 gives 3.
  SetLocalScale(Divide(worldScale, target.scale(), local.scale));
  RefreshShown();
}

SceneObject& SceneObject::At(std::string_view path) {
  if (path == ".") return *this;
  const size_t slash = path.find('/');
  SceneObject& first = Nearest(path.substr(0, slash));
  return slash == std::string_view::npos ? first : first.At(path.substr(slash + 1));
}

SceneObject& SceneObject::Nearest(std::string_view wanted) {
  std::vector<SceneObject*> generation{this}, next;
  while (!generation.empty()) {
    SceneObject* found = nullptr;
    for (const SceneObject* object : generation) {
      for (const auto& child : object->ownChildren) {
        next.push_back(child.get());
        if (child->name != wanted) continue;
        if (found) {
          throw std::runtime_error(fmt::format("expected one \"{}\" under \"{}\", not two", wanted, name));
        }
        found = child.get();
      }
    }
    // Checked only after the whole generation, so that a second match at the same depth is
    // noticed; deeper ones do not count.
    if (found) return *found;
    generation.swap(next);
    next.clear();
  }
  throw std::runtime_error(fmt::format("expected an object \"{}\" under \"{}\"", wanted, name));
}

std::string SceneObject::Path() const { return parent() ? up->Path() + "/" + name : name; }

void SceneObject::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshShown();
}

void SceneObject::RefreshShown() {
  // All the flags change before the first callback, which may search the scene.
  std::vector<Behaviour*> affected;
  PropagateShown(affected);
  const auto order = [](const Behaviour* behaviour) { return behaviour->ExecutionOrder(); };
  // Stable, so that behaviours of equal order keep hierarchy order, parents first.
  if (!std::ranges::is_sorted(affected, {}, order)) std::ranges::stable_sort(affected, {}, order);
  for (Behaviour* behaviour : affected) behaviour->Refresh();
}

void SceneObject::PropagateShown(std::vector<Behaviour*>& affected) {
  // An object whose state is unchanged ends the descent, since its descendants' states depend only
  // on it and on their own flags.
  if ((active && up && up->IsShown()) == IsShown()) return;
  ++showCount;
  for (const auto& behaviour : ownBehaviours) affected.push_back(behaviour.get());
  for (const auto& child : ownChildren) child->PropagateShown(affected);
}

void SceneObject::Destroy() { App().scene.doomedObjects.emplace_back(this); }

void SceneObject::DestroyNow() {
  FinishTree();
  if (IsExpired()) return;  // by one of those callbacks
  ExpireTree();
  App().scene.deadObjects.push_back(Detach());
}

void SceneObject::FinishTree() {
  // Collected as Refs beforehand, since a last callback may change the tree.
  for (const Ref<Behaviour>& behaviour : FindAllInChildren<Behaviour>(Hidden::Include)) {
    if (behaviour) behaviour->Finish();
  }
}

void SceneObject::ExpireTree() {
  Expire();
  // Makes an odd count even, such as 3 to 4, so that the object reads as hidden. Nothing is
  // refreshed, as FinishTree() has already made the last callbacks.
  showCount += IsShown();
  for (const auto& behaviour : ownBehaviours) behaviour->Expire();
  for (const auto& child : ownChildren) child->ExpireTree();
}

void SceneObject::KeepAcrossLoads() {
  // Unload() looks for the flag only on the root's direct children.
  SetParent(nullptr);
  keptAcrossLoads = true;
}

Behaviour& SceneObject::Add(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& added = *ownBehaviours.emplace_back(std::move(behaviour));
  // Set before Refresh(), which reads the owner and, on a shown object, may run OnCreate() and
  // OnEnable() before Add() returns.
  added.owner = this;
  added.Refresh();
  return added;
}

}  // namespace Engine
