#pragma once

class Object;

// Shows a popup and lets it bounce into place from that far above, whatever the time scale.
void DropIn(Object* popup, float fromHeight = 70);
