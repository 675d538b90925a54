#pragma once

#include <vector>

#include "platform/platform.h"

// A pool of copies of one template under a group of its own, for a scene that places one.
class BulletPooler : public Component {
 public:
  static inline Ref<BulletPooler> current;

  Template OBJ_pooledObject;
  int NUM_pooledAmount = 20;
  bool OK_willGrow = true;
  std::vector<Ref<Object>> pooledObjects;
  Ref<Object> tempAllBullet;

  // The first copy not active in the scene; a new one when all are busy and the pool may grow,
  // else nothing.
  Object* GetPooledObject();

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;
};
