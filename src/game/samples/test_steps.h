/*
 * Defines three tutorial steps that differ only in the key they wait for; a key already held when
 * a step starts completes it at its first update.
 */
#pragma once

#include "game/samples/tutorial.h"

/// Completes in the first frame that finds `key` held.
template <Key key>
class HoldKeyStep : public Snippets::Tutorial::TutorialStep {
 public:
  void OnUpdate() override {
    if (App().input.IsHeld(key)) Complete();
  }

 protected:
  void OnBegin() override {}
  void OnComplete() override {}
};

class TestStep1 final : public HoldKeyStep<Key::MouseLeft> {};
class TestStep2 final : public HoldKeyStep<Key::MouseRight> {};
class TestStep3 final : public HoldKeyStep<Key::Space> {};
