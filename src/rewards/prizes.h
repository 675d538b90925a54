#pragma once

// A prize of the wheel, the shuffle box or a reward track: what it is, and how many.
struct Prize {
  enum Kind {
    Gems,
    Coins,
    Medals,
    Stones,
    PlaneKeys,
    DroneKeys,
    PlaneBox,
    PlaneBox5,
    DroneBox,
    DroneBox5,
    Energy
  };
  Kind kind;
  int amount = 0;
};

// Pays a prize through the shared reward panel, or opens its free supply box.
void PayPrize(const Prize& prize);
