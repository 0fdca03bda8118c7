#include "Fsplash.h"
