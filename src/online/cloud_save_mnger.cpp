#include "online/cloud_save_mnger.h"

REGISTER_COMPONENT(CloudSaveMnger);

void CloudSaveMnger::Bind(Binder&) {}

void CloudSaveMnger::Delaytimer() {}

void CloudSaveMnger::DelaytimerStop() {}
