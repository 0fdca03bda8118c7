#include "ReadmeCommand.h"
