#include "MoneyText.h"
