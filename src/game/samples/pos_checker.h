#pragma once

#include "engine/graphics/graphics.h"
#include "game/prelude.h"

/// Tells the shaders where its object is, with a radius, in a numbered slot. It does so only when asked: a
/// moving object must be published again.
class PosChecker final : public Behaviour {
 public:
  void Set(float size, int slot) {
    number = slot;
    m_radius = size;
    SetPlayerPosition();
  }

  void ReSet() { Set(0, number); }

  void SetPlayerPosition() const {
    Graphics& graphics = App().graphics();
    graphics.SetGlobalVector(fmt::format("_ObjPos{}", number + 1), Vec4(object().position(), 0));
    graphics.SetGlobalFloat(fmt::format("_Radius{}", number + 1), m_radius);
  }

  void Describe(Members& members) override {
    members("m_radius", m_radius);
    members("number", number);
    members.Operation("Set", [this](float size, int slot) { Set(size, slot); });
    members.Method("ReSet", [this] { ReSet(); });
    members.Method("SetPlayerPosition", [this] { SetPlayerPosition(); });
  }

 private:
  float m_radius = 0;
  /// From 0; the shaders' names count from 1.
  int number = 0;
};
