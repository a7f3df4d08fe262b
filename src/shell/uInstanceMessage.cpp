#include "uInstanceMessage.h"
