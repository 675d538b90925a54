#pragma once

class Binder;
class Object;

// Reads the attributes that every object has: its name, flags, transform and box.
void BindObjectFields(Object& object, Binder& bind);
