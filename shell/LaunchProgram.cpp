#include "LaunchProgram.h"
