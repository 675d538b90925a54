#include "modes/weekly_boss.h"

REGISTER_COMPONENT(WeeklyBoss);

void WeeklyBoss::Bind(Binder&) {}

void WeeklyBoss::Check_WeeklyBossMenu() {}

void WeeklyBoss::Close_WeeklyBoss() {}

void WeeklyBoss::Play_WeeklyBoss() {}

void WeeklyBoss::Save_BossFaild() {}

void WeeklyBoss::NoteClear() {}

void WeeklyBoss::WeeklyBoss_Result() {}

void WeeklyBoss::WeeklyBoss_Faild() {}

void WeeklyBoss::WeeklyBoss_RePlay() {}

void WeeklyBoss::Reset_WeeklyBoss() {}
