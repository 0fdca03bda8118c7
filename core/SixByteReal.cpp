#include "SixByteReal.h"
