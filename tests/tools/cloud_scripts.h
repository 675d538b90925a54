#pragma once

// Driver steps that restore the account's cloud save from the lobby, through the options, and
// wait for it to be read.
inline constexpr const char* kCloudRestore = R"(tap Go_Option
wait 0.6
tap Go_AccountMenu
wait 0.6
tap Go_DataLoadMenu
wait 0.6
tap DataLoad
wait 2
)";
