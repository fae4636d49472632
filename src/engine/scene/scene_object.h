#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Whether a search looks at objects that are not shown.
enum class Hidden { Skip, Include };

/// A node of the scene: a pose, behaviours and children, which it owns.
///
/// Pointers and references to objects and behaviours hold until the frame ends; keep a Ref for longer. The
/// lists that children() and behaviours() return change when one is added, moved or destroyed.
class SceneObject final : public Referent {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  // Pose.
  Vec3 localPosition() const { return local.position; }
  Quat localRotation() const { return local.rotation; }
  Vec3 localScale() const { return local.scale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);

  /// From this object's space to the world.
  const Mat4& matrix() const {
    if (poseIsStale) UpdatePose();
    return worldMatrix;
  }
  Vec3 position() const { return matrix()[3]; }
  Quat rotation() const {
    if (poseIsStale) UpdatePose();
    return worldRotation;
  }
  /// Exact unless the object is turned under an unevenly scaled parent.
  Vec3 scale() const;
  Vec3 forward() const { return rotation() * kForward; }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  /// Turns the z axis towards a point in the world.
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - position())); }

  // Hierarchy.
  /// Null at the top of the scene.
  SceneObject* parent() const { return up && !up->isSceneRoot ? up : nullptr; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return ownChildren; }
  /// Throws when there is no such child.
  SceneObject& Child(size_t index) const;
  SceneObject& AddChild(std::string childName = {});
  /// Takes over a tree that is in no scene, keeping its local pose.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  /// Moves this object under another, or to the top of the scene, keeping its world pose.
  void SetParent(SceneObject* newParent);
  /// Follows a path of names such as "Smith/Zone", each the nearest descendant of that name; "." is this
  /// object. Throws when a name is missing, or borne by two that are equally near.
  SceneObject& At(std::string_view path);
  std::string Path() const;

  // Life.
  /// The object's own flag.
  bool IsActive() const { return active; }
  /// Active, under active ancestors, in the scene.
  bool IsShown() const { return showCount & 1; }
  void SetActive(bool value);
  /// At the end of the frame.
  void Destroy();
  void DestroyNow();
  /// Moves the object to the top of the scene and lets it outlive scene loads.
  void KeepAcrossLoads();

  // Behaviours. Searches go in hierarchy order and include this object.
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return ownBehaviours; }
  Behaviour& Add(std::unique_ptr<Behaviour> behaviour);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::unique_ptr<Behaviour>(new T(std::forward<Args>(args)...))));
  }

  template <class T>
  T* Find() const {
    for (const auto& behaviour : ownBehaviours) {
      if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }

  /// Like Find(), but throws when there is none.
  template <class T>
  T& Get() const {
    return Required(Find<T>());
  }

  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !up ? found : up->FindInParents<T>();
  }

  /// `hidden` applies to the descendants' own flags, not to this object's.
  template <class T>
  T* FindInChildren(Hidden hidden = Hidden::Skip) const {
    if (T* found = Find<T>()) return found;
    for (const auto& child : ownChildren) {
      if (!child->active && hidden == Hidden::Skip) continue;
      if (T* found = child->FindInChildren<T>(hidden)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Hidden hidden = Hidden::Skip) const {
    std::vector<Ref<T>> all;
    Collect(hidden, all);
    return all;
  }

  /// The result of a search that must have one.
  template <class T>
  static T& Required(T* found) {
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

 private:
  friend class RoutineRunner;
  friend class RoutineHandle;
  friend class Scene;

  template <class T>
  void Collect(Hidden hidden, std::vector<Ref<T>>& all) const {
    for (const auto& behaviour : ownBehaviours) {
      if (T* found = dynamic_cast<T*>(behaviour.get())) all.emplace_back(found);
    }
    for (const auto& child : ownChildren) {
      if (child->active || hidden == Hidden::Include) child->Collect(hidden, all);
    }
  }

  void UpdatePose() const;
  void MarkPoseStale();
  SceneObject& Nearest(std::string_view wanted);
  std::unique_ptr<SceneObject> Detach();
  void RefreshShown();
  void PropagateShown(std::vector<Behaviour*>& affected);
  void FinishTree();
  void ExpireTree();

  struct {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  } local;
  mutable Mat4 worldMatrix{1};
  mutable Quat worldRotation = kNoRotation;
  mutable bool poseIsStale = true;

  bool active = true;
  bool isSceneRoot = false;
  bool keptAcrossLoads = false;
  uint32_t showCount = 0;  // times shown and hidden so far
  SceneObject* up = nullptr;
  std::vector<std::unique_ptr<SceneObject>> ownChildren;
  std::vector<std::unique_ptr<Behaviour>> ownBehaviours;
};

/// The object that holds a widget, which must have one.
inline SceneObject& ParentOf(const SceneObject& widget) { return SceneObject::Required(widget.parent()); }
inline SceneObject& ParentOf(const Behaviour& widget) { return ParentOf(widget.object()); }

/// A path to an object, or to the object of a behaviour of that class.
template <class T>
void Read(const Reader& reader, Ref<T>& ref) {
  if (reader.IsNull()) {
    ref = {};
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    ref = reader.Object();
  } else {
    ref = reader.Object().Find<T>();
    if (!ref) reader.Expected("an object with a " + ClassName(typeid(T)));
  }
}

}  // namespace Engine
