#include "res/resource.h"
