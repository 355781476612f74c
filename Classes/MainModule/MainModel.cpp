#include "MainModule/MainModel.h"

