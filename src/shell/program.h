#pragma once

#include "untMain.h"

inline constexpr const char* applicationTitle = "Veridan - Vizozi Ruvizodi.";

/// The whole life of the program. Returns its exit code.
int runProgram(int argc, char** argv, const WindowCommands& commands);
