/*
 * Makes its copies inactive at the start, then lends out one that is inactive; a borrower returns
 * it just by deactivating it.
 */
#include "enemies/bullet_pooler.h"

REGISTER_COMPONENT(BulletPooler);

void BulletPooler::Bind(Binder& bind) {
  BIND(OBJ_pooledObject, NUM_pooledAmount, OK_willGrow);
}

void BulletPooler::OnCreate() {
  current = this;
}

void BulletPooler::OnStart() {
  tempAllBullet = object->AddChild("BulletGroup");
  pooledObjects.clear();
  for (int copy = 0; copy < NUM_pooledAmount; ++copy) {
    Object* made = OBJ_pooledObject.InstantiateInactive(tempAllBullet);
    made->Hide();
    pooledObjects.emplace_back(made);
  }
}

Object* BulletPooler::GetPooledObject() {
  for (Object* pooled : pooledObjects) {
    if (pooled != nullptr && !pooled->IsActive()) {
      return pooled;
    }
  }
  if (!OK_willGrow) {
    return nullptr;
  }
  // The extra copy joins the list, so later calls can reuse it like the first ones.
  Object* made = OBJ_pooledObject.Instantiate(tempAllBullet);
  pooledObjects.emplace_back(made);
  return made;
}
