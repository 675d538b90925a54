/*
 * Sends each kind of vibration call at each level and compares the pulses that reach the simulated
 * device. The level is changed through the options menu, as a player would do it, and the record
 * of pulses is emptied before each measurement.
 */
#include "settings/vibration.h"
#include "core/game_mnger.h"
#include "game_fixture.h"

namespace {

using Pulse = SimulatedWorld::Pulse;
using testing::ElementsAre;
using testing::IsEmpty;

class VibrationTest : public GameTest {
 protected:
  // Each kind of call once, and what reached the device.
  std::vector<Pulse> EveryKindOfCall() {
    // The durations 11 to 14 tell the calls apart, so a missing pulse shows which call was held
    // back.
    game.world.vibrations.clear();
    Vibration::CreateOneShot(11);
    Vibration::CreateOneShot(12, 90);
    Vibration::CreateOneShot_Level1(13, 200);
    Vibration::CreateWaveform({0, 14});
    return game.world.vibrations;
  }
};

TEST_F(VibrationTest, EachLevelLetsItsCallsThrough) {
  Play("veteran 11\nstart");
  EXPECT_EQ(GM->NUM_vibrate, Vibrate_Level2) << "a fresh installation starts at the top";
  Play("expect absent Vibrate");
  const int amplitude = Device::kDefaultAmplitude;
  EXPECT_THAT(EveryKindOfCall(), ElementsAre(Pulse{11, amplitude}, Pulse{12, 90}, Pulse{13, 200},
                                             Pulse{14, amplitude}));

  Play("tap Go_Option\ntap SetVibrate\nexpect value Vibrate 0");
  EXPECT_THAT(EveryKindOfCall(), IsEmpty());

  Play("tap SetVibrate\nexpect value Vibrate 1");
  // The first level lets through the Level1 call and the waveform, but not the two plain
  // one-shots.
  EXPECT_THAT(EveryKindOfCall(), ElementsAre(Pulse{13, 200}, Pulse{14, amplitude}));

  Play("restart\nstart");
  EXPECT_EQ(GM->NUM_vibrate, Vibrate_Level1);
}

TEST_F(VibrationTest, AnOldDeviceStaysOffUntilChosenAndThenVibratesPlainly) {
  Play("setting device.api_level 25\nveteran 11\nstart");
  EXPECT_TRUE(Vibration::OK_rowSpec);
  EXPECT_EQ(GM->NUM_vibrate, Vibrate_Off);
  EXPECT_THAT(EveryKindOfCall(), IsEmpty());

  Play("tap Go_Option\ntap SetVibrate\nexpect value Vibrate 1");
  const int plain = Device::kDefaultAmplitude;
  // The requested strength of 200 is replaced by the default on this device, while the durations
  // stay as asked.
  EXPECT_THAT(EveryKindOfCall(), ElementsAre(Pulse{13, plain}, Pulse{14, plain}));

  // One tap leads from 1 back to 0, so the second level is not offered here.
  Play("tap SetVibrate\nexpect value Vibrate 0\nrestart\nstart");
  EXPECT_EQ(GM->NUM_vibrate, Vibrate_Off);
}

TEST_F(VibrationTest, ALoopGivesItsPulsesAtItsPace) {
  Play("veteran 11\nstart");
  game.world.vibrations.clear();
  // The first pulse comes at once, so the thirtieth is due after 29 gaps of 0.05 seconds, at 1.45:
  // not yet at 1.4, but surely by 1.6.
  GM->vibration->Vibration_Loop(30, 0.05f);
  Play("wait 1.4");
  EXPECT_LT(game.world.vibrations.size(), 30U);
  Play("wait 0.2");
  EXPECT_EQ(game.world.vibrations.size(), 30U);
  EXPECT_EQ(game.world.vibrations.front(), (Pulse{5, 30}));

  game.world.vibrations.clear();
  GM->vibration->Vibration_Loop(0, 0.05f);
  EXPECT_EQ(game.world.vibrations.size(), 1U) << "at least one pulse";
}

}  // namespace
