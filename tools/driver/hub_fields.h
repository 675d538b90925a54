#pragma once

#include <string_view>

// The name of the hub's GS.
std::string_view StateName();

// A number or flag of the hub by its name. Throws DriverFailure for an unknown one.
double HubNumber(std::string_view field);
