#include "engine/missing.h"
