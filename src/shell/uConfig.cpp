#include "uConfig.h"
